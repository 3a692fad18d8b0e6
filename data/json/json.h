#pragma once
// The JSON codec in one include: reader, writer, member tables, value kinds and the file system front.

#include "data/json/argument_exception.h"
#include "data/json/class_builder.h"
#include "data/json/class_info.h"
#include "data/json/file_not_found_exception.h"
#include "data/json/json_context_holder_attribute.h"
#include "data/json/json_deserialization_exception.h"
#include "data/json/json_file_link_attribute.h"
#include "data/json/json_file_system.h"
#include "data/json/json_reader.h"
#include "data/json/json_serialization_exception.h"
#include "data/json/json_value.h"
#include "data/json/json_value_traits.h"
#include "data/json/json_writer.h"
