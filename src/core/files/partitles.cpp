#include "files/partitles.h"

namespace fylex {
namespace {

// An entry name: up to the first blank or "{" (not consumed), as the listing reads it.
std::string readname(ParText& t) {
    std::string name;
    while (!t.atend() && !isparblank(t.peek()) && t.peek() != '{') {
        const int c = t.get();
        if (name.size() < kParValueCapacity) name.push_back(static_cast<char>(c));
    }
    return name;
}

// The comment on the rest of the line after "{". Stops before a "}", which still closes
// the block for the listing; control characters become spaces so that a list shows the
// text on one line.
std::string readcomment(ParText& t) {
    while (t.peek() == ' ' || t.peek() == '\t') t.get();
    if (t.peek() != ';') return {};
    t.get();
    while (t.peek() == ' ' || t.peek() == '\t') t.get();
    std::string text;
    while (!t.atend() && t.peek() != '\n' && t.peek() != '}') {
        int c = t.get();
        if (c < 32 || c == 127) c = ' ';
        if (text.size() < kParCommentCapacity) text.push_back(static_cast<char>(c));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

std::vector<ParTitle> listpartitles(ParText& t) {
    std::vector<ParTitle> titles;
    for (;;) {
        t.skipblanks();
        if (t.atend()) break;
        std::string name = readname(t);
        if (!name.empty() && name[0] == ';') {
            t.skipline();
            continue;
        }
        if (!t.skippast('{')) {
            // A name with no block after it is the end of the listing; listparentries
            // still lists that last name.
            if (!name.empty() && titles.size() < kParMaxTitles) titles.push_back({name, {}});
            break;
        }
        if (!name.empty()) {
            if (titles.size() == kParMaxTitles) break;
            titles.push_back({std::move(name), readcomment(t)});
        }
        if (!t.skippast('}')) break;
    }
    return titles;
}

ParStatus listparfile(const std::filesystem::path& file, std::vector<ParTitle>& titles) {
    titles.clear();
    ParStatus st;
    std::string bytes;
    std::string why;
    switch (readparfile(file, bytes, &why)) {
        case ParFileResult::missing:
            st.caption = kParIoCaption;
            st.text = kParMissingText;
            st.detail = "cannot open " + file.string() + ": " + why;
            return st;
        case ParFileResult::unreadable:
            st.caption = kParIoCaption;
            st.text = kParDiskText;
            st.detail = "cannot read " + file.string() + ": " + why;
            return st;
        case ParFileResult::ok: break;
    }
    ParText t(bytes);
    titles = listpartitles(t);
    st.ok = true;
    return st;
}

}  // namespace fylex
