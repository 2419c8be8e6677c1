/*
 * Turns the columns or caption picked for a report section into ORDER BY text, and an optional
 * folder format into fifteen display slots. AjustaOrdenacao matches what it is given against the
 * section's fields, so the text holds only their names, the caller's head and alias, and the fixed
 * folder ending. No state is kept between calls.
 */
#include "reports/rules/ordenacaorelatorio.h"

namespace lavrix::reports {

QList<ItemOrdem> AdicionaOrdem(const QList<TFiltro>& filtros, const QString& texto)
{
    QList<ItemOrdem> r;
    if (texto.isEmpty()) return r;
    for (const TFiltro& f : filtros)
        if (f.Rotulo == texto) r << ItemOrdem{f.Rotulo, f.NomeCampo};
    return r;
}

namespace {

// The section's column of a hidden-list line (its own spelling), or empty.
QString colunaDaOrdem(const QList<TFiltro>& filtros, QString linha)
{
    const QString conversao = QStringLiteral("convert(varchar (8000),");
    // The prefix is 23 characters long, so "convert(varchar (8000),P.Obs)" becomes "P.Obs" here
    // and "Obs" once the alias is cut below.
    if (linha.contains(conversao)) linha = linha.mid(23).chopped(1);
    linha = linha.trimmed();
    if (linha.startsWith(QLatin1String("P."))) linha = linha.mid(2);
    for (const TFiltro& f : filtros)
        if (f.NomeCampo.compare(linha, Qt::CaseInsensitive) == 0) return f.NomeCampo;
    return {};
}

} // namespace

QString AjustaOrdenacao(const QList<TFiltro>& filtros, const QStringList& colunas, const QString& ordenarPor,
                        const QString& cabeca, const QString& alias, bool relacionamento)
{
    QString r;
    QStringList nomes;
    for (const QString& l : colunas)
        if (const QString c = colunaDaOrdem(filtros, l); !c.isEmpty()) nomes << c;
    // The "Ordenar por:" choice also serves when the list has lines but none of them matched a
    // field.
    if (nomes.isEmpty()) {
        if (!ordenarPor.isEmpty())
            for (const TFiltro& f : filtros)
                if (f.Rotulo == ordenarPor) {
                    r = cabeca + alias + f.NomeCampo;
                    break;
                }
    } else {
        r = cabeca + nomes.join(QStringLiteral(", "));
    }
    if (alias == QLatin1String("P.")) {
        // Without relationship, a choice on column Data gives " ORDER BY P.Data, P.Pasta", so rows
        // with equal dates still follow the folder code.
        if (r.isEmpty()) r = relacionamento ? QStringLiteral(" ORDER BY princ, apenso ") : QStringLiteral(" ORDER BY P.Pasta");
        else if (relacionamento && !r.contains(QLatin1String("princ, apenso"))) r += QStringLiteral(", princ, apenso ");
        else if (!relacionamento && !r.contains(QLatin1String("P.Pasta"))) r += QStringLiteral(", P.Pasta");
    }
    return r;
}

std::array<CampoFormato, 15> AjustaPesqFormato(const FormatoPasta* formato)
{
    std::array<CampoFormato, 15> r{};
    if (!formato) return r;
    for (std::size_t n = 0; n < 15; ++n) {
        // A skipped slot stays hidden in its place, so the pairs after it do not move up.
        if (!formato->rotulos[n] || !formato->tamanhos[n]) continue;
        r[n] = CampoFormato{true, *formato->rotulos[n], std::min(*formato->tamanhos[n], 100)};
    }
    return r;
}

} // namespace lavrix::reports
