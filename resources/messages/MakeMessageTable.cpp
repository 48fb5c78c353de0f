// Build tool: merges the message table sources into the resource library Quarix.es.
// Usage: MakeMessageTable OUT SOURCE...
// Each source line is "id<TAB>text" (UTF-8, "\n" standing for a line break); lines that start
// with '#' are notes. A text given by an earlier source is kept; later sources only add ids
// the earlier ones lack, so the quoted table always wins over texts we wrote ourselves.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: MakeMessageTable OUT SOURCE...\n";
        return 2;
    }
    std::map<long, std::string> table;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[i] << "\n";
            return 1;
        }
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            const auto tab = line.find('\t');
            char* end = nullptr;
            const long id = std::strtol(line.c_str(), &end, 10);
            if (tab == std::string::npos || end != line.c_str() + tab) {
                std::cerr << argv[i] << ":" << lineNo << ": expected id<TAB>text\n";
                return 1;
            }
            table.emplace(id, line.substr(tab + 1));
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "QUARIX-MESSAGES\t1\n";
    for (const auto& [id, text] : table)
        out << id << '\t' << text << '\n';
    return out ? 0 : 1;
}
