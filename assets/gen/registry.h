// Each art_*.cpp registers the files it draws; the generator writes them all into one folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

using Maker = std::function<bool(const std::string& outDir)>;
struct Entry { std::string name; Maker make; };
std::vector<Entry>& Registry();

struct Register {
  Register(const char* name, Maker make) { Registry().push_back({name, std::move(make)}); }
};
std::string Join(const std::string& dir, const std::string& file);
bool MakeDirs(const std::string& dir);

}  // namespace art
