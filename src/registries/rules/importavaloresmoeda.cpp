#include "registries/rules/importavaloresmoeda.h"

#include "platform/dataset/recordset.h"
#include "platform/spreadsheet/xlsxwriter.h"

#include <QLocale>
#include <QRegularExpression>

namespace lavrix::registries {

std::optional<QDate> DataDaCelula(const spreadsheet::Cell& c)
{
    using T = spreadsheet::Cell::Type;
    switch (c.type) {
    case T::Date:
        if (c.date.isValid()) return c.date;
        return std::nullopt;
    case T::Number: {
        if (c.number < 1) return std::nullopt;
        const QDate d = spreadsheet::dateFromSerial(c.number);
        if (d.isValid()) return d;
        return std::nullopt;
    }
    case T::Text: {
        static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
        const QRegularExpressionMatch m = forma.match(c.text.trimmed());
        if (!m.hasMatch()) return std::nullopt;
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid()) return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

double ValorDaCelula(const spreadsheet::Cell& c)
{
    using T = spreadsheet::Cell::Type;
    if (c.type == T::Number) return c.number;
    if (c.type != T::Text) return 0;
    const QString t = c.text.trimmed();
    bool ok = false;
    double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (ok) return v;
    v = QLocale::c().toDouble(t, &ok);
    return ok ? v : 0;
}

ImportacaoValores::ImportacaoValores(db::Database& db, int codigo, const QString& simbolo, bool substitui)
    : m_db(db), m_codigo(codigo), m_simbolo(simbolo), m_substitui(substitui)
{
    m_db.exec(QStringLiteral("DELETE FROM Rirod_ValorMoeda WHERE Codigo = :c AND Sistema = 1"), {{QStringLiteral("c"), codigo}});
}

std::optional<QString> ImportacaoValores::importaLinha(const spreadsheet::Sheet& planilha, int linha)
{
    const spreadsheet::Cell& a = planilha.cell(linha, 0);
    const spreadsheet::Cell& b = planilha.cell(linha, 1);
    const auto falha = [&] {
        return QStringLiteral("Erro ao processar a linha ") + QString::number(linha + 1) + QStringLiteral(" Data ") +
               a.text.trimmed() + QStringLiteral(" Valor ") + b.text.trimmed();
    };
    const std::optional<QDate> data = DataDaCelula(a);
    if (!data) return falha();
    const QDateTime quando(*data, QTime(0, 0));
    const db::Params chave{{QStringLiteral("s"), m_simbolo}, {QStringLiteral("d"), quando}};
    try {
        db::Transaction t(m_db);
        if (m_substitui) {
            m_db.exec(QStringLiteral("DELETE FROM Rirod_ValorMoeda WHERE CodigoM = :s AND Sistema = 0 AND Data = :d"), chave);
        } else if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ValorMoeda WHERE CodigoM = :s AND Sistema = 0 "
                                              "AND Data = :d"),
                               chave)
                       .toInt() > 0) {
            t.commit();
            return std::nullopt;
        }
        m_db.exec(QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, Codigo, CodigoM, ValorIndice, Juros, Sistema) "
                                 "VALUES (:d, :c, :s, :v, 0, 0)"),
                  {{QStringLiteral("d"), quando},
                   {QStringLiteral("c"), m_codigo},
                   {QStringLiteral("s"), m_simbolo},
                   {QStringLiteral("v"), ValorDaCelula(b)}});
        t.commit();
    } catch (const std::exception&) {
        return falha();
    }
    return std::nullopt;
}

void ExportaValores(db::RecordSet& valores, const QString& caminho)
{
    spreadsheet::XlsxWriter livro(caminho);
    spreadsheet::XlsxSheet& folha = livro.addSheet(QStringLiteral("Valores"));
    folha.setColumnFormat(0, 12, QStringLiteral("dd/mm/yyyy"));
    folha.setColumnFormat(1, 14, QStringLiteral("0.000000"));
    for (int r = 0; r < valores.recordCount(); ++r) {
        folha.writeDate(r, 0, valores.valueAt(r, QStringLiteral("Data")).toDateTime().date());
        folha.writeNumber(r, 1, valores.valueAt(r, QStringLiteral("ValorIndice")).toDouble());
    }
    livro.close();
}

} // namespace lavrix::registries
