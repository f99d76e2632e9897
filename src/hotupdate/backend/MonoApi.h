#pragma once
// The functions of the embedded runtime that the interpreter host uses, looked up in the runtime's
// shared library when it is first needed. Nothing links against the runtime, so the normal game never
// maps it.

#include <string>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>

// One function a line reads better than the formatter's staircase.
// clang-format off
#define MILKTEA_MONO_FUNCTIONS(X)                                                                        \
    X(mono_jit_set_aot_mode)                                                                             \
    X(mono_jit_init_version)                                                                             \
    X(mono_config_parse)                                                                                 \
    X(mono_domain_create_appdomain)                                                                      \
    X(mono_domain_set)                                                                                   \
    X(mono_domain_get)                                                                                   \
    X(mono_domain_assembly_open) X(mono_image_open_from_data_with_name) X(mono_assembly_load_from_full)  \
        X(mono_assembly_get_image) X(mono_class_from_name) X(mono_class_get_method_from_name)            \
            X(mono_class_get_parent) X(mono_runtime_invoke) X(mono_add_internal_call)                    \
                X(mono_object_get_class) X(mono_class_get_property_from_name) X(mono_property_get_value) \
                    X(mono_property_set_value) X(mono_class_get_name) X(mono_class_get_namespace)        \
                        X(mono_string_to_utf8) X(mono_free) X(mono_string_new) X(mono_object_new)        \
                            X(mono_gchandle_new) X(mono_gchandle_get_target) X(mono_gchandle_free)       \
                                X(mono_reflection_type_get_type) X(mono_class_from_mono_type)            \
                                    X(mono_class_is_subclass_of) X(mono_class_get_field_from_name)       \
                                        X(mono_field_set_value) X(mono_runtime_delegate_invoke)          \
                                            X(mono_method_signature) X(mono_signature_get_return_type)   \
                                                X(mono_signature_get_desc) X(mono_type_get_name)         \
                                                    X(mono_class_get_type) X(mono_image_get_assembly)    \
                                                        X(mono_domain_get_id)                            \
                                                            X(mono_dangerous_add_raw_internal_call) \
                                                                X(mono_object_to_string)
// clang-format on

struct MonoApi {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, declared as itself
#define MILKTEA_MONO_POINTER(name) decltype(&::name) name = nullptr;
    MILKTEA_MONO_FUNCTIONS(MILKTEA_MONO_POINTER)
#undef MILKTEA_MONO_POINTER

    /// Loads the runtime library and every function; false with `error` when one is missing.
    bool Load(std::string& error);
    bool loaded = false;
};

/// The process's one table of the runtime's functions.
MonoApi& Mono();
