// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>

// A fault the system puts on every write until it is lifted.
class Guasto {
public:
    virtual ~Guasto() = default;
    virtual void togli() = 0;
};

// Files may not grow past 0 bytes, as `ulimit -f 0` would have it: writes fail with EFBIG.
class LimiteScrittura : public Guasto {
public:
    LimiteScrittura() {
        getrlimit(RLIMIT_FSIZE, &prima);
        segnale = std::signal(SIGXFSZ, SIG_IGN); // else the write kills the process
        rlimit zero = prima;
        zero.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &zero);
    }
    ~LimiteScrittura() override { togli(); }
    void togli() override {
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);
    }

private:
    rlimit prima{};
    void (*segnale)(int) = nullptr;
};

// The working folder's file system filled to the last byte: writes fail with ENOSPC.
class DiscoPieno : public Guasto {
public:
    DiscoPieno() : riempitivo(QStringLiteral("riempitivo")) {
        riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray blocco(4096, 'x');
        while (riempitivo.write(blocco) > 0) {
        }
        riempitivo.close();
    }
    ~DiscoPieno() override { togli(); }
    void togli() override { riempitivo.remove(); }

private:
    QFile riempitivo;
};
