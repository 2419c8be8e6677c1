#pragma once
// The letter of lawsuits per tax: the folders' objects of one sphere grouped
// by the object code's prefix at the chosen level, with their count and
// their plain and corrected sums.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::case_utilities {

// The spheres by the object code's first level.
enum class EsferaTributo { Municipal = 1, Estadual = 2, Federal = 3 };

struct FiltroTributo {
    QString grupo;         // searched inside the folders' Config3
    QString cliente;
    int nivel = 2;         // 2 to 5
    bool corrige = false;  // also the corrected sums
    QString indice;        // the index symbol of the correction
    QDate hoje;            // invalid: today
};

struct LinhaTributo {
    QString objeto, descricao;
    int quantidade = 0;
    Currency total, totalCorrigido;
};

// 3 × level − 2 characters of the object code.
int PrefixoTributo(int nivel);

// One line per prefix with a catalogue entry (the prefix, else the prefix
// and "."), ordered by the entry's description; each value corrected from
// its folder's registration day to today by the index.
QList<LinhaTributo> LeEsferaTributo(db::Database& db, const FiltroTributo& f, EsferaTributo esfera);

QStringList LeIndicesTributo(db::Database& db);
// " - " and the name of the lawyer, empty when there is none or no name.
QString LeAdvogadoTributo(db::Database& db, const QString& codigo);

} // namespace lavrix::case_utilities
