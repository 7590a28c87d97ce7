#pragma once

#include "getspec.h"

#include <QString>

// The documents folder a benchmark's windows see: a folder of its own.
class BenchDocuments final : public SpecialFolders {
public:
    explicit BenchDocuments(QString path) : m_path(std::move(path)) { install(this); }
    ~BenchDocuments() override { install(nullptr); }
    QString GetSpecialFolder(int, QWidget*) override { return m_path; }

private:
    QString m_path;
};
