/*
 * Keeps the grouping list as SQL-like item texts and reads them back to catalogue fields.
 * itemAgrupamento writes the form that campoDoAgrupamento parses, so the two must change together.
 * Comparison and parsing both strip the leading comma first, because an item gains or loses it
 * with its position. Additions and moves edit the caller's list in place.
 */
#include "reports/rules/agrupamentoestatistica.h"

#include "reports/data/catalogoestatistica.h"

#include <algorithm>

namespace lavrix::reports {

namespace {

QString prefixoVisaoAgrupamento() { return QString::fromLatin1(kVisaoPastasEstatistica) + QLatin1Char('.'); }

QString semVirgulaInicial(const QString& item)
{
    const QString t = item.trimmed();
    return t.startsWith(QLatin1Char(',')) ? t.mid(1).trimmed() : t;
}

} // namespace

QString itemAgrupamento(const TFiltros& campo, bool primeiro)
{
    // For a memo field Obs that is not first, the result is ",CAST(" + view + ".Obs AS
    // VARCHAR(MAX)) AS  Obs".
    const QString corpo = campo.Tipo == TipoFiltro::Memo
                              ? QStringLiteral("CAST(") + prefixoVisaoAgrupamento() + campo.NomeCampo +
                                    QStringLiteral(" AS VARCHAR(MAX)) AS  ") + campo.NomeCampo
                              : prefixoVisaoAgrupamento() + campo.NomeCampo;
    return primeiro ? corpo : QStringLiteral(",") + corpo;
}

bool agrupamentoExiste(const QStringList& lista, const QString& item)
{
    const QString procurado = semVirgulaInicial(item);
    return std::any_of(lista.begin(), lista.end(), [&](const QString& i) { return semVirgulaInicial(i) == procurado; });
}

ResultadoAgrupamento AdicionaAgrupamento(QStringList& lista, const CatalogoFiltros& catalogo, QList<int> selecionados)
{
    ResultadoAgrupamento r;
    std::sort(selecionados.begin(), selecionados.end());
    // Indices outside the catalogue, such as -1, are dropped before the empty test, so a selection
    // of only such rows gets the warning too.
    selecionados.erase(std::remove_if(selecionados.begin(), selecionados.end(),
                                      [&](int i) { return i < 0 || i >= catalogo.size(); }),
                       selecionados.end());
    if (selecionados.isEmpty()) {
        r.aviso = QStringLiteral("Favor selecionar um campo.");
        return r;
    }
    for (int i : selecionados) {
        const TFiltros& f = catalogo[i];
        // The list is tested again on each pass, so only an item entering an empty list goes
        // without a comma.
        const QString item = itemAgrupamento(f, lista.isEmpty());
        if (agrupamentoExiste(lista, item)) {
            r.aviso = QStringLiteral("O agrupamento ") + prefixoVisaoAgrupamento() + f.NomeCampo +
                      QStringLiteral(" já existe na seleção.");
            // Items added before the duplicate stay, so aviso and alterado can both be set: with
            // rows 2 and 5 selected and 5 already listed, 2 is added and 5 warns.
            return r;
        }
        lista << item;
        r.alterado = true;
    }
    return r;
}

void AjustaVirgulasAgrupamento(QStringList& lista)
{
    if (lista.isEmpty()) return;
    if (const int v = lista[0].indexOf(QLatin1Char(',')); v >= 0) lista[0].remove(v, 1);
    if (lista.size() >= 2 && !lista[1].contains(QLatin1Char(','))) lista[1].prepend(QLatin1Char(','));
}

int MoveAgrupamento(QStringList& lista, int indice, bool paraCima)
{
    if (indice < 0 || indice >= lista.size()) return indice;
    const int outro = paraCima ? indice - 1 : indice + 1;
    if (outro < 0 || outro >= lista.size()) return indice;
    lista.swapItemsAt(indice, outro);
    // Swapping neighbours upsets the commas only between the first two places: "A", ",B" becomes
    // ",B", "A" and is set right to "B", ",A".
    AjustaVirgulasAgrupamento(lista);
    return outro;
}

std::optional<CampoAgrupamento> campoDoAgrupamento(const QString& item, const CatalogoFiltros& catalogo)
{
    QString t = semVirgulaInicial(item);
    const QString prefixo = prefixoVisaoAgrupamento();
    bool memo = false;
    if (t.startsWith(QLatin1String("CAST("), Qt::CaseInsensitive)) {
        const int fim = t.indexOf(QLatin1String(" AS VARCHAR(MAX))"), 0, Qt::CaseInsensitive);
        if (fim < 0) return std::nullopt;
        // 5 is the length of "CAST(", so the text between it and the cast's end is the qualified
        // column; the alias after it is ignored.
        t = t.mid(5, fim - 5).trimmed();
        memo = true;
    }
    if (!t.startsWith(prefixo, Qt::CaseInsensitive)) return std::nullopt;
    const QString nome = t.mid(prefixo.size()).trimmed();
    // The name is matched without regard to case, and the catalogue's spelling is returned. A cast
    // item stays memo whatever the type of its field.
    for (const TFiltros& f : catalogo)
        if (f.NomeCampo.compare(nome, Qt::CaseInsensitive) == 0) return CampoAgrupamento{f.NomeCampo, memo || f.Tipo == TipoFiltro::Memo};
    return std::nullopt;
}

} // namespace lavrix::reports
