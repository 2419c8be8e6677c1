/*
 * Maps the contract codes to the report's texts, assembles the party texts and corrects the
 * analytic report's amounts in place. The code texts come from fixed lists indexed by the code
 * itself, mostly through one bounds-checked lookup. The correction links objects and movements to
 * their folder by its code and remembers each result, so equal inputs reach the correction
 * callback once.
 */
#include "case_utilities/rules/relcontrato.h"

#include <QHash>
#include <QMap>
#include <tuple>

namespace lavrix::case_utilities {

namespace {

// An index outside the list gives an empty string, so an unknown code prints as nothing instead of
// reading out of bounds.
QString textoDaLista(const QStringList& lista, int i) { return i >= 0 && i < lista.size() ? lista.at(i) : QString(); }

} // namespace

QString TextoStatusContrato(int status)
{
    // The position in the list is the status code, so entries must not be reordered.
    static const QStringList s{QStringLiteral("Aguard. Assinatura"), QStringLiteral("Em Vigencia"),
                               QStringLiteral("Renovado"), QStringLiteral("Encerrado"), QStringLiteral("Rescindido")};
    return textoDaLista(s, status);
}

QString TextoPrazoListagem(int vigTipo, int vigPrazo)
{
    static const QStringList s{QStringLiteral("Indeterminado"), QStringLiteral("Dia(s)"), QStringLiteral("Mes(es)"),
                               QStringLiteral("Ano(s)")};
    const QString t = textoDaLista(s, vigTipo);
    // Type 2 with term 12 gives "12 Mes(es)"; with term 0 it gives just "Mes(es)".
    return vigPrazo != 0 ? QString::number(vigPrazo) + QLatin1Char(' ') + t : t;
}

QString TextoRenovacaoListagem(int renTipo)
{
    static const QStringList s{QString::fromUtf8("Não Renovável"), QString::fromUtf8("Automática"),
                               QStringLiteral("Negociada")};
    return textoDaLista(s, renTipo);
}

QString TextoPrazoAnalitico(int vigTipo, int vigPrazo)
{
    static const QStringList s{QString(), QStringLiteral(" dias"), QStringLiteral(" meses"), QStringLiteral(" anos")};
    // Unlike the listing, an unknown type also reads "Indeterminado", and a zero term is still
    // printed: type 1 with 0 gives "0 dias". This test also keeps the index below within the list,
    // whose empty first entry only aligns the positions.
    if (vigTipo < 1 || vigTipo > 3) return QStringLiteral("Indeterminado");
    return QString::number(vigPrazo) + s.at(vigTipo);
}

QString TextoRenovacaoAnalitico(int renTipo)
{
    static const QStringList s{QString::fromUtf8("Não renovável"), QString::fromUtf8("Automática"),
                               QString::fromUtf8("Negociável")};
    return textoDaLista(s, renTipo);
}

QString TextoStatusCprContrato(int status)
{
    static const QStringList s{QStringLiteral("Aguard. Departamento"), QStringLiteral("Aguard. Diretoria"),
                               QStringLiteral("Liberado p/ Baixa"),    QStringLiteral("Baixado Parcialmente"),
                               QStringLiteral("Baixado"),              QStringLiteral("Cancelado"),
                               QString::fromUtf8("Não Aprovado"),      QString::fromUtf8("Aguardando Câmbio")};
    return textoDaLista(s, status);
}

QPair<QString, QString> MontaPartesContrato(const QList<ParteContrato>& partes, const QString& tipoParte1,
                                            const QString& tipoParte2)
{
    if (partes.isEmpty()) return {};
    QString p1 = QStringLiteral("( ") + tipoParte1 + QStringLiteral(" )\n");
    QString p2 = QStringLiteral("( ") + tipoParte2 + QStringLiteral(" )\n");
    // When all parties are on one side, the other text still carries its heading.
    for (const ParteContrato& p : partes) (p.parte == 1 ? p1 : p2) += p.nome + QStringLiteral(";\n");
    const QString fim(5, QLatin1Char(' '));
    return {p1 + fim, p2 + fim};
}

QString OutraParteListagem(const LinhaRelContrato& l)
{
    return l.tipoCli != QLatin1String("Cliente") ? l.fornecExt : l.clienteExt;
}

void CorrigeValoresAnalitico(RelAnalitico& r, const QDate& hoje, const CorrecaoValor& corrige)
{
    using Chave = std::tuple<QString, QDate, qint64>;
    QHash<QString, const PastaAnalitica*> porCodigo;
    // The map points into r.pastas, so that list must not grow or be reordered before the last
    // lookup. A repeated code keeps its last folder.
    for (const PastaAnalitica& p : r.pastas) porCodigo.insert(p.codigo, &p);
    QMap<Chave, Currency> feitos;
    const auto corrigido = [&](const QString& indice, const QDate& origem, Currency valor) {
        // The key holds the raw amount, so two folders with the same index, date and amount share
        // one call to corrige.
        const Chave k{indice, origem, valor.raw()};
        auto it = feitos.constFind(k);
        if (it != feitos.constEnd()) return *it;
        const Currency c = corrige(indice, origem, hoje, valor);
        feitos.insert(k, c);
        return c;
    };
    const auto daPasta = [&](const QString& pasta, Currency& valor) {
        const PastaAnalitica* p = porCodigo.value(pasta);
        // An object or movement whose folder is not in the report keeps its value uncorrected.
        if (p) valor = corrigido(p->indice, p->dtCad, valor);
    };
    // The objects and movements first: they look their folder up before its
    // own values change (the index and date do not).
    for (ObjetoAnalitico& o : r.objetos) daPasta(o.pasta, o.valor);
    for (MovimentoAnalitico& m : r.movimentos) daPasta(m.pasta, m.valor);
    for (PastaAnalitica& p : r.pastas)
        for (Currency* v : {&p.valorCausa, &p.valorPCausa, &p.valorCond, &p.valorFinal})
            *v = corrigido(p.indice, p.dtCad, *v);
}

} // namespace lavrix::case_utilities
