// The value fields of the payables/receivables screen: the gross value,
// the discount percent and the released value derive one another when a
// field is left (the rules of valorescpr.h over the record's fields), the
// buttons "Recalcular", "Zerar" and "Força Ret." of the box "Retenção de
// Impostos", the audit row of a cancelled edit and the barcode field.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace valorestelacpr {

Currency dinheiro(const db::RecordSet& rs, const char* campo) { return Currency::fromVariant(rs.value(s(campo))); }
// Skips a column the record set does not have, so callers can write the full list of fields
// without checking each one.
void poe(db::RecordSet& rs, const char* campo, Currency v)
{
    if (rs.findField(s(campo))) rs.setValue(s(campo), v.toVariant());
}

} // namespace valorestelacpr

using namespace valorestelacpr;

// Takes a snapshot: later writes to Tcpr do not reach the returned struct. The six retentions
// arrive only as their sum in totRetido, so with Irrf 15, PIS 6.50 and the rest zero it holds
// 21.50.
CamposValorCPR TForm_cpr::camposValorTela() const
{
    CamposValorCPR v;
    v.valorOr = dinheiro(Tcpr, "Valor_Or");
    v.desconto = dinheiro(Tcpr, "Desconto");
    v.descontoComercial = dinheiro(Tcpr, "DescontoComercial");
    v.valorFatura = dinheiro(Tcpr, "ValorFatura");
    v.valor = dinheiro(Tcpr, "Valor");
    v.descontoFinanceiro = dinheiro(Tcpr, "DescontoFinanceiro");
    v.descontoTotal = dinheiro(Tcpr, "DescontoTotal");
    v.valorPg = dinheiro(Tcpr, "Valor_pg");
    v.valorJurosBaixa = dinheiro(Tcpr, "ValorJurosBaixa");
    v.valorAtualCalculado = dinheiro(Tcpr, "ValorAtualCalculado");
    for (const char* c : {"Irrf", "CSLL", "PIS", "COFINS", "ISS", "INSS"}) v.totRetido += dinheiro(Tcpr, c);
    v.status = Tcpr.value(s("Status")).toInt();
    return v;
}

// Erases the only source of totRetido, so a caller that gives the retained total back to Valor
// must take its camposValorTela snapshot first.
void TForm_cpr::ZeraRetencaoTela()
{
    for (const char* c : {"Irrf", "CSLL", "PIS", "COFINS", "ISS", "INSS"}) poe(Tcpr, c, Currency());
    m_retencaoZerada = true;
}

// Runs when a value field is left: the screen's values and the field's value on entry go to
// SaidaCampoValorCPR, and the fields it derives come back to the record. The edit is opened before
// the state is read, and if it cannot be opened nothing changes.
void TForm_cpr::SaidaCampoValor(CampoValorCPR campo, Currency entrada)
{
    if (!Tcpr.isActive()) return;
    if (!Tcpr.isEditing() && !garanteEdicaoCpr()) return;
    const bool inserindo = Tcpr.state() == db::DataSetState::Insert;
    const SaidaValorCPR r = SaidaCampoValorCPR(campo, camposValorTela(), entrada, inserindo, m_mostraDesconto);
    // These two effects are applied before the refusal is looked at, so they hold even when the
    // rule also refuses the value. A refusal stops only the write-back of the derived fields
    // below.
    if (r.zeraRetencoes) ZeraRetencaoTela();
    if (r.esqueceValorInicio) EsqueceValorInicioEdicao();
    if (!r.recusa.isEmpty()) {
        ui::information(r.recusa);
        return;
    }
    const CamposValorCPR& c = r.campos;
    // Seven columns go back. DescontoFinanceiro, Valor_pg, ValorJurosBaixa and Status are only
    // input to the rule, and the retentions change here only through ZeraRetencaoTela.
    poe(Tcpr, "Valor_Or", c.valorOr);
    poe(Tcpr, "Desconto", c.desconto);
    poe(Tcpr, "DescontoComercial", c.descontoComercial);
    poe(Tcpr, "ValorFatura", c.valorFatura);
    poe(Tcpr, "Valor", c.valor);
    poe(Tcpr, "DescontoTotal", c.descontoTotal);
    poe(Tcpr, "ValorAtualCalculado", c.valorAtualCalculado);
}

// Gives the retained total back to Valor, clears the six retentions and saves. With Valor 900 and
// retentions of 100, the record reaches BtGravaClick with Valor 1000 and no retention. The
// snapshot must precede ZeraRetencaoTela, or the 100 would be lost.
void TForm_cpr::Button1Click()
{
    if (!garanteEdicaoCpr()) return;
    const CamposValorCPR v = camposValorTela();
    poe(Tcpr, "Valor", v.valor + v.totRetido);
    ZeraRetencaoTela();
    EsqueceValorInicioEdicao();
    BtGravaClick();
}

void TForm_cpr::Button2Click()
{
    if (!garanteEdicaoCpr()) return;
    const CamposValorCPR v = camposValorTela();
    poe(Tcpr, "Valor", v.valor + v.totRetido);
    // Button1Click calls EsqueceValorInicioEdicao at this point; here m_valorEdicao instead takes
    // the same sum just written to Valor, so the two agree when BtGravaClick runs.
    m_valorEdicao = v.valor + v.totRetido;
    ZeraRetencaoTela();
    BtGravaClick();
}

// Asks first, then undoes the current retention in Valor and has Calcula_retencao work out a new
// one with the argument "Sim". The results are copied from the working record r to the screen only
// when there is no refusal.
void TForm_cpr::Button3Click()
{
    if (!Tcpr.isActive() || (Tcpr.isEmpty() && !Tcpr.isEditing())) return;
    if (!ui::confirm(s("A retenção dos impostos deve ser feita via o recalculo, pois depende de uma serie de "
                       "variaveis.Tem certeza que deseja forçar a retenção dos impostos?")))
        return;
    if (!garanteEdicaoCpr()) return;
    const bool inserindo = Tcpr.state() == db::DataSetState::Insert;
    const CamposValorCPR v = camposValorTela();
    // Must come before registroEditado, so that the calculation starts from the value with the old
    // retentions added back. With Valor 900 and 100 retained it starts from 1000; otherwise the
    // new retention would be taken from an amount already reduced.
    poe(Tcpr, "Valor", v.valor + v.totRetido);
    RegistroCPR r = registroEditado();
    const ContextoGravacaoCPR ctx = ContextoGravacao(inserindo);
    if (const auto recusa = Calcula_retencao(r, inserindo, camposValorTela().descontoComercial, s("Sim"),
                                             ctx.configuracao.retencao, ctx.calculaRetencao)) {
        ui::warning(*recusa);
        return;
    }
    poe(Tcpr, "Valor", r.valor);
    poe(Tcpr, "Irrf", r.retencoes.irrf);
    poe(Tcpr, "CSLL", r.retencoes.csll);
    poe(Tcpr, "PIS", r.retencoes.pis);
    poe(Tcpr, "COFINS", r.retencoes.cofins);
    poe(Tcpr, "ISS", r.retencoes.iss);
    poe(Tcpr, "INSS", r.retencoes.inss);
    m_valorEdicao = r.valor;
    BtGravaClick();
}

// Called before the cancel and returns the work to do after it. The fields are copied into the
// closure by value because the cancel discards the edited values. When no edit is open the
// returned function does nothing, so the caller can always invoke it.
std::function<void()> TForm_cpr::TcprBeforeCancel()
{
    if (!Tcpr.isEditing()) return [] {};
    // The values as they stand; the row is written once the edit (and the
    // lock it holds) is released.
    const QString tipodoc = Tcpr.value(s("Tipodoc")).toString(), numdoc = Tcpr.value(s("Numdoc")).toString(),
                  cliente = Tcpr.value(s("Cliente")).toString();
    const Currency valor = dinheiro(Tcpr, "Valor");
    return [tipodoc, numdoc, cliente, valor] {
        db::Database db = core::database();
        core::GravaSegNaConexao(db, core::session().userCode, s("TCpr"), s("Alt.Cancel"), tipodoc, numdoc, cliente, valor);
    };
}

// Chooses the label of the codigo_barras field by document type: a type for which
// TipoTributoDoDocumento returns a non-empty text gets the tax wording, the others the barcode
// one.
void TForm_cpr::DbEdit1Click()
{
    QLabel* rotulo = registro->rotuloDe(s("codigo_barras"));
    if (!rotulo || !Tcpr.isActive()) return;
    db::Database db = core::database();
    const bool tributo = !TipoTributoDoDocumento(db, Tcpr.value(s("Tipodoc")).toString()).isEmpty();
    rotulo->setText(tributo ? s("Código da Receita/Pagamento") : s("Código de Barras"));
}

// Reduces the field to its digits and shows the kind of code found as the field's tooltip. An
// empty field clears the tooltip, so the description of an earlier code does not linger.
void TForm_cpr::AnalisaCodigoBarras()
{
    QLineEdit* edit = registro->edit(s("codigo_barras"));
    if (!Tcpr.isActive()) return;
    QString digitos = core::ApenasNumeros(Tcpr.value(s("codigo_barras")).toString().remove(QLatin1Char(' ')).trimmed());
    if (digitos.isEmpty()) {
        if (edit) edit->setToolTip(QString());
        return;
    }
    // A bank slip's barcode has 44 digits, while its typed line is longer, so this length marks a
    // scanned code. It is converted before the analysis, which expects the typed line. The record
    // receives the converted digits only during an edit; otherwise they serve the tooltip alone.
    if (digitos.length() == 44) {
        digitos = core::ConverteCodigoBarrasLinhaDigitavel(digitos);
        if (Tcpr.isEditing()) Tcpr.setValue(s("codigo_barras"), digitos);
    }
    const core::AnaliseLinhaDigitavel lido = core::AnalisaLinhaDigitavel(digitos);
    if (edit) edit->setToolTip(lido.tipo);
}

void TForm_cpr::montaValores()
{
    // The entry value of each field, for its exit to tell whether it changed.
    struct CampoTela {
        const char* coluna;
        CampoValorCPR campo;
    };
    static const CampoTela campos[] = {{"Valor", CampoValorCPR::ValorLiberado},
                                       {"Valor_Or", CampoValorCPR::ValorBruto},
                                       {"Desconto", CampoValorCPR::PercentualDesconto},
                                       {"ValorFatura", CampoValorCPR::ValorFatura},
                                       {"DescontoComercial", CampoValorCPR::DescontoComercial}};
    for (const CampoTela& c : campos) {
        QLineEdit* e = registro->edit(s(c.coluna));
        if (!e) continue;
        const QString coluna = s(c.coluna);
        const CampoValorCPR campo = c.campo;
        // The entry value is read from the record, not from the text of the edit, and kept under
        // the column name until the exit handler passes it on as entrada.
        ui_common::conectaEntrada(e, this, [this, coluna] { m_entradasValor[coluna] = Currency::fromVariant(Tcpr.value(coluna)); });
        ui_common::conectaSaida(e, this, [this, coluna, campo] {
            // The gross value's own completion of a new record first.
            if (campo == CampoValorCPR::ValorBruto) ValorBrutoExit();
            // Merely passing through a field must not open an edit, so the exit stops here.
            // SaidaCampoValor would otherwise call garanteEdicaoCpr. The check follows
            // ValorBrutoExit, which runs in either case for the gross value.
            if (!Tcpr.isEditing()) return;
            SaidaCampoValor(campo, m_entradasValor.value(coluna));
        });
    }
    if (QLineEdit* barras = registro->edit(s("codigo_barras")))
        ui_common::conectaSaida(barras, this, [this] { AnalisaCodigoBarras(); });
    if (QLineEdit* tipodoc = registro->edit(s("Tipodoc")))
        ui_common::conectaSaida(tipodoc, this, [this] { DbEdit1Click(); });
}

} // namespace lavrix::payables
