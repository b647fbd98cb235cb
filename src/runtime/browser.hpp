#pragma once

#include <string_view>

namespace zoppel {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address; anything else is refused before the system sees it.
    /// The window "_blank" asks for a new one. Returns whether the link was opened.
    bool open(std::string_view address, std::string_view window = {}) {
        const bool isWebLink = address.starts_with("http://") || address.starts_with("https://");
        return isWebLink && navigate(address, window);
    }

private:
    virtual bool navigate(std::string_view address, std::string_view window) = 0;
};

}  // namespace zoppel
