/*
 * Looks up an installation's printing switches and turns them, together with a listing's order or
 * a receipt's values, into group fields, texts and amounts. PerfilImpressaoDebiteDa is where the
 * installation's name is matched; the other functions take the resulting profile or a single flag
 * from it. For receipts, ConverteValoresReciboDebite has to run before ValoresReciboDebite, which
 * reads the converted fields alone. The profile table is built on first use and only read after
 * that.
 */
#include "expenses/rules/impressaodebite.h"

#include "platform/report/format.h"

#include <QHash>

namespace lavrix::expenses {

namespace {

QHash<QString, PerfilImpressaoDebite> montaPerfisImpressaoDebite()
{
    QHash<QString, PerfilImpressaoDebite> t;
    // operator[] inserts a profile with every switch off the first time a name appears, so an
    // entry states just its differences. Names must be in upper case here, because the lookup
    // upper-cases its key.
    const auto muda = [&t](const char* nome, auto&& ajuste) {
        PerfilImpressaoDebite& p = t[QString::fromLatin1(nome)];
        ajuste(p);
    };
    muda("MERROW", [](PerfilImpressaoDebite& p) {
        p.mascaraReais = true;
        p.somenteViaSuperior = true;
    });
    for (const char* nome : {"ORVANE", "YELVAR", "JORVEL"})
        muda(nome, [](PerfilImpressaoDebite& p) { p.somenteViaSuperior = true; });
    muda("ROSTEL", [](PerfilImpressaoDebite& p) { p.setorComDescricao = true; });
    for (const char* nome : {"QUILLONSP", "QUILLONBH", "QUILLONRJ"})
        muda(nome, [](PerfilImpressaoDebite& p) { p.grupoContaQuillon = true; });
    muda("OSTREM", [](PerfilImpressaoDebite& p) { p.listagemOstrem = true; });
    muda("DRAVIK", [](PerfilImpressaoDebite& p) { p.quantidadeDravik = true; });
    muda("LODRIM", [](PerfilImpressaoDebite& p) {
        p.semLogoInferior = true;
        p.dolarIngles = true;
    });
    muda("MARVIK", [](PerfilImpressaoDebite& p) { p.contratoMarvik = true; });
    return t;
}

} // namespace

const PerfilImpressaoDebite& PerfilImpressaoDebiteDa(const QString& instalacao)
{
    // Both objects are static so that the returned reference outlives the call. " ostrem " finds
    // OSTREM; a name not in the table gets padrao.
    static const QHash<QString, PerfilImpressaoDebite> perfis = montaPerfisImpressaoDebite();
    static const PerfilImpressaoDebite padrao;
    const auto it = perfis.constFind(instalacao.trimmed().toUpper());
    return it == perfis.constEnd() ? padrao : *it;
}

GrupoListagemDebite GrupoDaOrdemDebite(OrdemDebites ordem, const PerfilImpressaoDebite& perfil)
{
    switch (ordem) {
    case OrdemDebites::Advogado: return {{QStringLiteral("Advogado")}};
    case OrdemDebites::Cliente: return {{QStringLiteral("Cliente")}};
    case OrdemDebites::TipoServico: return {{QStringLiteral("TipoDeb")}};
    case OrdemDebites::ClienteTipo: return {{QStringLiteral("Cliente"), QStringLiteral("Tipo")}};
    case OrdemDebites::Data:
    case OrdemDebites::ContaIdentificadora:
        // Without the flag these two orders leave the switch and group by client alone, as Numero
        // does.
        if (perfil.grupoContaQuillon) return {{QStringLiteral("Cliente"), QStringLiteral("PRConta")}, 24};
        break;
    case OrdemDebites::Numero: break;
    }
    return {{QStringLiteral("Cliente")}};
}

QString TotalResumoDebite(Currency valor, bool mascaraReais)
{
    const QString numero = report::formatValue(QVariant::fromValue(valor), QStringLiteral("#,##0.00"));
    // The padding goes between prefix and number: "5.00" becomes "R$     5.00" under the mask. A
    // number longer than eight characters is kept whole, since rightJustified does not truncate by
    // default.
    return (mascaraReais ? QStringLiteral("R$ ") : QString()) + numero.rightJustified(8, QLatin1Char(' '));
}

QString DescricaoImpressaDebite(const QString& obs)
{
    QString t = obs;
    // The pairs must go first: replacing the lone carriage returns before them would turn one
    // "\r\n" into two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void ConverteValoresReciboDebite(LinhaReciboDebite& l, const ConversaoDebite& c, const ConversorMoedaDebite& converte)
{
    // Each value is converted by its own call, so if one conversion fails that value alone falls
    // back to the stored amount.
    l.valorTConv = ValorConvertidoDebite(l.valorT, l.moeda, c, converte);
    l.valorAdvConv = ValorConvertidoDebite(l.valorAdv, l.moeda, c, converte);
    l.valorUnitarioAdvConv = ValorConvertidoDebite(l.valorUnitarioAdv, l.moeda, c, converte);
    l.valorUnitarioClienteConv = ValorConvertidoDebite(l.valorUnitarioCliente, l.moeda, c, converte);
}

ValoresImpressosDebite ValoresReciboDebite(const LinhaReciboDebite& l, bool valorCliente)
{
    if (valorCliente) return {l.valorTConv, l.valorUnitarioClienteConv};
    return {l.valorAdvConv, l.valorUnitarioAdvConv};
}

} // namespace lavrix::expenses
