// SPDX-License-Identifier: MIT
// PROJ behind crs_to_wgs84. libproj is opened when the first raster needs it, not linked with
// the program: linked, it and the libraries it brings (curl and TLS, sqlite, libtiff) cost every
// process some 12 ms and 10 MiB before its first file, photos or not. Each thread has its own
// PROJ context and keeps the transformations it has made: making one looks the codes up in
// proj.db, which costs far more than converting a point.
#include "geotag/readers/crs.h"

#ifdef MORVI_PROJ_SONAME
#include <dlfcn.h>
#include <proj.h>
#endif

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <vector>

#ifdef MORVI_PROJ_SONAME

namespace {

// The functions of libproj in use, typed by its header.
struct proj_api {
    decltype(&proj_context_create) context_create;
    decltype(&proj_context_destroy) context_destroy;
    decltype(&proj_log_func) log_func;
    decltype(&proj_log_level) log_level;
    decltype(&proj_context_set_enable_network) set_enable_network;
    decltype(&proj_create_from_database) create_from_database;
    decltype(&proj_get_type) get_type;
    decltype(&proj_create_crs_to_crs_from_pj) create_crs_to_crs_from_pj;
    decltype(&proj_normalize_for_visualization) normalize_for_visualization;
    decltype(&proj_destroy) destroy;
    decltype(&proj_errno_reset) errno_reset;
    decltype(&proj_errno) get_errno;
    decltype(&proj_trans) trans;
};

// The library's functions, or null when it cannot be opened or lacks one; opened once per
// process and never closed. The soname is found where the loader looks; the folder the build
// found it in serves a libproj outside those places.
const proj_api* proj_library() {
    static const proj_api* const api = []() -> const proj_api* {
        void* lib = ::dlopen(MORVI_PROJ_SONAME, RTLD_NOW | RTLD_LOCAL);
#ifdef MORVI_PROJ_PATH
        if (lib == nullptr) lib = ::dlopen(MORVI_PROJ_PATH, RTLD_NOW | RTLD_LOCAL);
#endif
        if (lib == nullptr) return nullptr;
        static proj_api found{};
        bool complete = true;
        const auto bind = [&](auto& function, const char* name) {
            using type = std::remove_reference_t<decltype(function)>;
            function = reinterpret_cast<type>(::dlsym(lib, name));
            complete = complete && function != nullptr;
        };
        bind(found.context_create, "proj_context_create");
        bind(found.context_destroy, "proj_context_destroy");
        bind(found.log_func, "proj_log_func");
        bind(found.log_level, "proj_log_level");
        bind(found.set_enable_network, "proj_context_set_enable_network");
        bind(found.create_from_database, "proj_create_from_database");
        bind(found.get_type, "proj_get_type");
        bind(found.create_crs_to_crs_from_pj, "proj_create_crs_to_crs_from_pj");
        bind(found.normalize_for_visualization, "proj_normalize_for_visualization");
        bind(found.destroy, "proj_destroy");
        bind(found.errno_reset, "proj_errno_reset");
        bind(found.get_errno, "proj_errno");
        bind(found.trans, "proj_trans");
        return complete ? &found : nullptr;
    }();
    return api;
}

constexpr std::size_t max_cached = 32;

bool kind_matches(crs_kind kind, PJ_TYPE type) {
    if (kind == crs_kind::projected) return type == PJ_TYPE_PROJECTED_CRS;
    return type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

class proj_thread {
public:
    explicit proj_thread(const proj_api* api) : api_(api) {
        if (api_ == nullptr) return;
        ctx_ = api_->context_create();
        if (ctx_ == nullptr) return;
        api_->log_func(ctx_, nullptr, [](void*, int, const char*) {});
        api_->log_level(ctx_, PJ_LOG_NONE);
        api_->set_enable_network(ctx_, 0);
    }
    ~proj_thread() {
        if (ctx_ == nullptr) return;
        for (const entry& e : cache_)
            if (e.transformation != nullptr) api_->destroy(e.transformation);
        api_->context_destroy(ctx_);
    }
    proj_thread(const proj_thread&) = delete;
    proj_thread& operator=(const proj_thread&) = delete;

    bool convert(crs_kind kind, uint32_t epsg, double x, double y, double* latitude,
                 double* longitude) {
        PJ* transformation = find(kind, epsg);
        if (transformation == nullptr) return false;
        api_->errno_reset(transformation);
        PJ_COORD in{};
        in.xyzt = {x, y, 0, HUGE_VAL};
        const PJ_COORD out = api_->trans(transformation, PJ_FWD, in);
        if (api_->get_errno(transformation) != 0 || !std::isfinite(out.xy.x) ||
            !std::isfinite(out.xy.y))
            return false;
        *longitude = out.xy.x;
        *latitude = out.xy.y;
        return true;
    }

private:
    struct entry {
        crs_kind kind;
        uint32_t epsg;
        PJ* transformation;
    };

    // The transformation from the system to WGS 84 in longitude, latitude order; null when
    // there is none. Failures are kept too, so that a code PROJ does not know is looked up once.
    PJ* find(crs_kind kind, uint32_t epsg) {
        if (ctx_ == nullptr) return nullptr;
        for (const entry& e : cache_)
            if (e.kind == kind && e.epsg == epsg) return e.transformation;
        if (cache_.size() == max_cached) {
            if (PJ* oldest = cache_.front().transformation; oldest != nullptr) api_->destroy(oldest);
            cache_.erase(cache_.begin());
        }
        cache_.push_back({kind, epsg, make(kind, epsg)});
        return cache_.back().transformation;
    }

    PJ* make(crs_kind kind, uint32_t epsg) {
        char code[16];
        std::snprintf(code, sizeof code, "%u", unsigned(epsg));
        PJ* source = api_->create_from_database(ctx_, "EPSG", code, PJ_CATEGORY_CRS, 0, nullptr);
        if (source == nullptr) return nullptr;
        PJ* result = nullptr;
        if (kind_matches(kind, api_->get_type(source))) {
            PJ* wgs84 =
                api_->create_from_database(ctx_, "EPSG", "4326", PJ_CATEGORY_CRS, 0, nullptr);
            PJ* operation =
                wgs84 != nullptr
                    ? api_->create_crs_to_crs_from_pj(ctx_, source, wgs84, nullptr, nullptr)
                    : nullptr;
            if (operation != nullptr) result = api_->normalize_for_visualization(ctx_, operation);
            if (operation != nullptr) api_->destroy(operation);
            if (wgs84 != nullptr) api_->destroy(wgs84);
        }
        api_->destroy(source);
        return result;
    }

    const proj_api* api_;
    PJ_CONTEXT* ctx_ = nullptr;
    std::vector<entry> cache_;
};

}  // namespace

bool crs_to_wgs84(crs_kind kind, uint32_t epsg, double x, double y, double* latitude,
                  double* longitude) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    thread_local proj_thread proj(proj_library());
    return proj.convert(kind, epsg, x, y, latitude, longitude);
}

#else

// Built without PROJ: no model point is converted, and a projected raster gives no geotag.
bool crs_to_wgs84(crs_kind, uint32_t, double, double, double*, double*) { return false; }

#endif
