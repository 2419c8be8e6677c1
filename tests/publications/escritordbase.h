/*
 * Builds a dBase table and its memo file in memory, then writes both to disk. The field list
 * drives the header's descriptors as well as the columns of each record, so the two agree on order
 * and width. A memo column holds only the block number where its text starts, so the memo buffer
 * grows while the records are laid out, and its header is filled in after the last record.
 */
#pragma once
// Writes small dBase tables for the tests: dBase III with a .dbt memo file
// or FoxPro with an .fpt memo file, texts in Windows-1252.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtEndian>

namespace lavrix::test {

// The width is in bytes and is stored in a single header byte, so it must stay at 255 or less.
struct CampoEscrito {
    QByteArray nome;
    char tipo;
    int tamanho;
};

// The Data Venia folder table's fields, in order.
inline QList<CampoEscrito> camposDataVenia()
{
    // These 31 widths add up to 1374 bytes, so a record takes 1375 with its deletion flag and the
    // header takes 32 + 32 * 31 + 1 = 1025.
    return {{"CODPASTA", 'N', 6},   {"CODTRIB", 'N', 6},    {"CHAVEPROC", 'C', 30},  {"APELIDO", 'C', 15},
            {"TITPARTEA", 'C', 25}, {"PARTEA", 'C', 250},   {"TITADVPTEA", 'C', 20}, {"ADVPARTEA", 'C', 70},
            {"TITPARTEB", 'C', 25}, {"PARTEB", 'C', 250},   {"TITADVPTEB", 'C', 20}, {"ADVPARTEB", 'C', 70},
            {"TITPARTEC", 'C', 25}, {"PARTEC", 'C', 150},   {"TITADVPTEC", 'C', 20}, {"ADVPARTEC", 'C', 70},
            {"RELATOR", 'C', 70},   {"REVISOR", 'C', 70},   {"PROCRELAC", 'C', 100}, {"DTPROXAUD", 'D', 8},
            {"HRPROXAUD", 'C', 5},  {"DTPROXCONS", 'D', 8}, {"DTULTTRAM", 'D', 8},   {"SUSPENSO", 'L', 1},
            {"VISTO", 'L', 1},      {"TRAMITA", 'M', 10},   {"OUTROS", 'M', 10},     {"DTULTCONS", 'D', 8},
            {"HRULTCONS", 'C', 5},  {"ANOTACAO", 'M', 10},  {"INICIOCOB", 'D', 8}};
}

// Writes base + ".dbf" and its memo file; each record maps field names to
// values (text, number, QDate, bool).
inline void escreveDBase(const QString& base, const QList<CampoEscrito>& campos, const QList<QVariantMap>& registros,
                         bool foxPro = false)
{
    const int bloco = foxPro ? 64 : 512;
    QByteArray memo(bloco < 512 ? 512 : bloco, '\0');
    auto escreveMemo = [&](const QByteArray& texto) -> int {
        // Taken before the text is appended. The 512 header bytes make the first memo block 1 in
        // dBase III (512 / 512) and block 8 in FoxPro (512 / 64).
        const int numero = int(memo.size() / bloco);
        QByteArray b;
        if (foxPro) {
            b.resize(8);
            qToBigEndian<quint32>(1, b.data());
            qToBigEndian<quint32>(quint32(texto.size()), b.data() + 4);
            b += texto;
        } else {
            b = texto + "\x1A\x1A";
        }
        while (b.size() % bloco) b += '\0';
        // The zero padding keeps the buffer a multiple of the block size, which the division for
        // the next block number relies on.
        memo += b;
        return numero;
    };
    // Starts at 1 for the deletion flag that precedes the fields.
    int tamanhoRegistro = 1;
    for (const CampoEscrito& c : campos) tamanhoRegistro += c.tamanho;
    QByteArray dbf(32, '\0');
    dbf[0] = char(foxPro ? 0xF5 : 0x83);
    dbf[1] = char(124);
    dbf[2] = 1;
    dbf[3] = 15;
    qToLittleEndian<quint32>(quint32(registros.size()), dbf.data() + 4);
    qToLittleEndian<quint16>(quint16(32 + 32 * campos.size() + 1), dbf.data() + 8);
    qToLittleEndian<quint16>(quint16(tamanhoRegistro), dbf.data() + 10);
    dbf[29] = 0x03;
    for (const CampoEscrito& c : campos) {
        QByteArray d(32, '\0');
        // Stopping at ten characters leaves a zero byte after the name, even for a full one such
        // as TITADVPTEA.
        for (int i = 0; i < c.nome.size() && i < 10; ++i) d[i] = c.nome.at(i);
        d[11] = c.tipo;
        d[16] = char(c.tamanho);
        dbf += d;
    }
    dbf += '\r';
    for (const QVariantMap& r : registros) {
        QByteArray linha(" ");
        for (const CampoEscrito& c : campos) {
            // A field the record doesn't name gives an invalid value, written as blanks, or as "?"
            // for a logical field.
            const QVariant v = r.value(QString::fromLatin1(c.nome));
            QByteArray valor;
            if (c.tipo == 'M') {
                if (v.isValid() && !v.toString().isEmpty())
                    valor = QByteArray::number(escreveMemo(v.toString().toLatin1())).rightJustified(c.tamanho, ' ');
            } else if (c.tipo == 'D') {
                if (v.isValid()) valor = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
            } else if (c.tipo == 'L') {
                valor = v.isValid() ? (v.toBool() ? "T" : "F") : "?";
            } else if (c.tipo == 'N') {
                if (v.isValid()) valor = QByteArray::number(v.toLongLong()).rightJustified(c.tamanho, ' ');
            } else {
                valor = v.toString().toLatin1().left(c.tamanho);
            }
            // Pads or cuts to the exact width. One value of another length would shift the columns
            // and records after it.
            linha += valor.leftJustified(c.tamanho, ' ', true);
        }
        dbf += linha;
    }
    dbf += '\x1A';
    if (foxPro) {
        // The next free block is known only now. FoxPro stores it big-endian together with the
        // block size, dBase III little-endian.
        qToBigEndian<quint32>(quint32(memo.size() / bloco), memo.data());
        qToBigEndian<quint16>(quint16(bloco), memo.data() + 6);
    } else {
        qToLittleEndian<quint32>(quint32(memo.size() / bloco), memo.data());
    }
    QFile f(base + QStringLiteral(".dbf"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(dbf);
    QFile m(base + (foxPro ? QStringLiteral(".fpt") : QStringLiteral(".dbt")));
    m.open(QIODevice::WriteOnly | QIODevice::Truncate);
    m.write(memo);
}

} // namespace lavrix::test
