#pragma once

#include <string>

namespace tess {

// The persistent key-value store of the game: string and integer values, kept in memory
// and written to storage only by an explicit Save(). Keys are data: any string is a valid
// key and never becomes part of a file path.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every value to storage. False when the write failed; what was stored before is
    // then left as it was.
    virtual bool Save() = 0;
};

}  // namespace tess
