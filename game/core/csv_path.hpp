#pragma once

#include <string>
#include <vector>

#include "engine/storage/file_writer.hpp"

// Line lists in the app's data folder: "<data folder>/Resources/<name>.csv".
class CsvPath {
public:
    // The file's lines, each without its "\n" or "\r\n". An empty list, with a
    // warning, when there is no such file, and with an error when it cannot be
    // read.
    static std::vector<std::string> Get(const std::string& fileName);
    // Replaces the file with the first `row` entries of `values`, each followed
    // by "\n", whole (stored_file.hpp). A `row` beyond the list writes the
    // entries there are, with a warning; a negative one writes none.
    static engine::FileWrite Set(const std::string& fileName, const std::vector<std::string>& values,
                                 int row);

    static std::string FilePath(const std::string& fileName);
};
