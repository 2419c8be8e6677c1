/*
 * Translates the state of the invoicing form into the two option sets that the grouped invoice
 * takes: one for its rows and one for its layout. The layout options reuse the row options to
 * decide on the currency, so both agree on whether amounts are converted. Nothing on the form is
 * changed.
 */
#include "billing/screens/faturaagrupadatela.h"

#include "billing/reports/empresafatura.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/tform_fatura.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace lavrix::billing {

using ::lavrix::text::s;

// The time sheets come from the list as it stands, in its order; an empty list gives empty options
// and no error.
OpcoesGrupoFatura OpcoesGrupoDaTela(const TForm_Fatura& t)
{
    const CriteriosFaturamento c = t.criterios();
    OpcoesGrupoFatura o;
    for (const FichaFaturamento& f : t.fichas()) o.fichas << f.numero;
    if (t.opcoes->Ck_fatOutrocli->isChecked()) o.outroCliente = t.opcoes->EditOutro_cli->text().trimmed();
    o.conta = c.conta;
    o.contrato = c.contrato.trimmed();
    o.pasta = c.pasta.trimmed();
    o.selecaoPastas = !c.selecaoPastas.isEmpty();
    // Conversion needs three things at once: a form with several currencies, the box ticked and a
    // target currency chosen. If one is absent, the invoice keeps its own currency.
    o.converte = t.multiplasMoedas() && t.filtros->cbConverteMoeda->isChecked() && !t.filtros->lkMoeda->currentText().isEmpty();
    o.moedaDestino = t.filtros->lkMoeda->currentText();
    // An incomplete date falls back to today.
    o.dataCambio = dataCompleta(t.filtros->edtDataCambio->text()).value_or(QDate::currentDate());
    o.exibeOutraParte = t.opcoes->cbExibeOutraParte->isChecked();
    o.exibeDistribuicao = t.opcoes->cbExibeDistribuicao->isChecked();
    o.exibeObjeto = t.opcoes->cbExibeObjeto->isChecked();
    return o;
}

// An empty clienteFatura means that no client was found, which also leaves the retention texts
// out.
OpcoesFaturaAgrupada OpcoesFaturaAgrupadaDaTela(const TForm_Fatura& t, const QString& numero, bool reimpressao,
                                                const QString& clienteFatura)
{
    const CriteriosFaturamento c = t.criterios();
    const OpcoesGrupoFatura g = OpcoesGrupoDaTela(t);
    OpcoesFaturaAgrupada o;
    o.perfil = core::datamGer().instalacao();
    o.numero = numero;
    o.reimpressao = reimpressao;
    o.clienteEncontrado = !clienteFatura.isEmpty();
    o.nomeOutroCliente = NomeOutroClienteGrupo(core::database(), t.opcoes->EditOutro_cli->text().trimmed());
    o.usarDatas = c.usarDatas;
    // An incomplete period date becomes a null QDate here, not today as with the exchange date.
    o.inicio = dataCompleta(c.inicio).value_or(QDate());
    o.fim = dataCompleta(c.fim).value_or(QDate());
    o.exibeValores = t.opcoes->cbExibeValorHora->isChecked();
    // Two fallbacks that differ on purpose of use: the firm's data prefer the footer unit, while
    // the retentions below ignore it. With footer unit "B" and invoice unit "A", the firm is read
    // for "B" and the retentions for "A".
    const QString unidade = t.UnidadeFatura.isEmpty() ? core::session().unit : t.UnidadeFatura;
    o.empresa = LeEmpresaFatura(t.UnidadeRodape.isEmpty() ? unidade : t.UnidadeRodape);
    o.moeda = g.converte ? g.moedaDestino : c.moeda;
    if (o.moeda.isEmpty()) o.moeda = s("R$");
    o.figura = t.Figura;
    o.naoReter = t.opcoes->rbNaoReter->isChecked();
    o.multiplasMoedas = t.multiplasMoedas();
    o.sobreBruto = t.opcoes->rbRetencaoBruto->isChecked();
    o.percRetSemDesc = core::datamGer().LeParametroLogico(s("PercRetSemDesc"));
    const FiguraFatura& f = t.Figura;
    const core::ValoresRetencao valores{f.RetIRRF, f.RetCSLL, f.RetPIS, f.RetCOFINS, f.RetISS, f.RetINSS};
    // The retention texts are built only for a known client and a total above zero; otherwise
    // o.retencoes keeps its default.
    if (o.clienteEncontrado && f.TotalRetencao > Currency())
        o.retencoes = core::Poe_dados_retencoesRBuilder(clienteFatura, valores, unidade, core::TextoAliquota::Brasileiro);
    return o;
}

} // namespace lavrix::billing
