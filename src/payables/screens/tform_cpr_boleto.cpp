// The slips and service invoices of the payables/receivables screen: "B"
// ("Imprime Boleto") with its dot-matrix and laser roads, the tab "Boleto e
// NFSe " of the current receivable, the grid's "ID Boleto" and "Nº Reg.NF"
// cells and "Pag. Fornecedor". The decisions are rules/boletocpr.h.
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/boletocpr.h"
#include "payables/rules/gradecpr.h"
#include "payables/screens/painelboletonfsecpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/boleto.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/remessapagamento.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagerenciadorboleto.h"
#include "ui_common/telaslancamentocliente.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

void auditaBoletoCpr(const char* arquivo, const LinhaBoletoCPR& l)
{
    // The slip's value is not part of the entry: the last argument is a default-constructed
    // Currency. What tells the slip roads apart in the log is the file tag passed by the caller,
    // ImpBoleta1 to ImpBoleta5.
    core::GravaSeg(s(arquivo), s("Imprimir"), l.prConta, l.numdoc, l.cliente, Currency());
}

// The slip-issuing screen's call: origin 1, the contract and payer account
// of the folder, no NFS-e and no invoice number.
void abreBoletoCpr(const ChamadaBoletoCPR& c, QWidget* pai)
{
    ui_common::DadosBoleto d;
    d.numeroTitulo = c.numeroTitulo;
    d.vencimento = c.vencimento;
    d.nossoNumero = c.nossoNumero;
    d.valor = c.valor;
    d.contaBancaria = c.conta;
    d.cliente = c.cliente;
    d.tipoOrigem = 1;
    d.marcador = c.todos;
    d.referencias = {c.pasta.contratoWendal, c.pasta.prConta, QString(), QString()};
    d.cprs = c.cprs;
    ui_common::AbreBoleto(d, pai);
}

} // namespace

// Builds the strip with the print button and the two printer choices, and returns it for the
// caller to place. It also wires btnPagFornecedor, which it does not create, so that button has to
// exist before this runs.
QWidget* TForm_cpr::montaBoleto(QWidget* pai)
{
    auto* caixa = new QWidget(pai);
    caixa->setObjectName(s("pnlBoleta"));
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    SpeedButton8 = botao(caixa, "SpeedButton8", s("B"), true);
    SpeedButton8->setToolTip(s("Imprime Boleto"));
    SpeedButton8->setMaximumWidth(40);
    rdbBoletaMat = new QRadioButton(s("Boleta - Matricial"), caixa);
    rdbBoletaMat->setObjectName(s("rdbBoletaMat"));
    rdbBoletaLaser = new QRadioButton(s("Boleta - Laser/Tinta"), caixa);
    rdbBoletaLaser->setObjectName(s("rdbBoletaLaser"));
    // Laser starts checked. The two radio buttons share one parent, so Qt keeps them exclusive,
    // and SpeedButton8Click needs to read just rdbBoletaMat to know the choice.
    rdbBoletaLaser->setChecked(true);
    h->addWidget(SpeedButton8);
    h->addWidget(rdbBoletaMat);
    h->addWidget(rdbBoletaLaser);
    ui::conecta(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
    ui::conecta(btnPagFornecedor, &QPushButton::clicked, this, [this] { btnPagForClick(); });
    return caixa;
}

// Creates the tab inside registro, which must already exist, and hands the panel and the grid
// callbacks into this screen. The callbacks read Tcpr when they are called, so they follow
// whatever record is current at that moment.
void TForm_cpr::montaBoletoNFSe()
{
    tsBoletoNFSe = new PainelBoletoNFSeCPR(registro);
    registro->addTab(tsBoletoNFSe, s("Boleto e NFSe "));
    tsBoletoNFSe->unidadeCpr = [this] {
        return Tcpr.isActive() && !Tcpr.isEmpty() ? Tcpr.value(s("Unidade")).toString().trimmed() : QString();
    };
    tsBoletoNFSe->abreBoleto = [this](int boleto) { AbrirBoleto(boleto); };
    // Takes the name of the clicked cell's column. Its value comes from the current record, not
    // from the cell, and a blank value opens nothing. Column codigo_boleto, in any letter case,
    // goes to AbrirBoleto; every other column is treated as an invoice number.
    botaoCelulaGrade = [this](const QString& campo) {
        if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
        const QString valor = Tcpr.value(campo).toString().trimmed();
        if (valor.isEmpty()) return;
        if (campo.compare(s("codigo_boleto"), Qt::CaseInsensitive) == 0) AbrirBoleto(valor.toInt());
        else AbrirNota(valor);
    };
}

// With the listing closed there is no receivable to show slips for, so the panel is closed instead
// of being filled from the codes passed in.
void TForm_cpr::ListarBoletosNFAssociado(const QString& codigoBoleto, const QString& numeroNota)
{
    if (!Tcpr.isActive()) {
        tsBoletoNFSe->fecha();
        return;
    }
    tsBoletoNFSe->lista(codigoBoleto, numeroNota);
}

void TForm_cpr::AbrirBoleto(int codigoBoleto)
{
    ui_common::TelaGerenciadorBoleto* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_Gerenciador_Boleto"), nullptr, tela);
    // tela is filled by createScreenWith through its reference argument; without a screen it must
    // not be dereferenced, so the method leaves before using it.
    if (!w) return;
    tela->AbrirBoleto(codigoBoleto);
    // The slip is loaded first, then the window is shown if it was hidden. raise and
    // activateWindow run in both cases, so a manager already open behind other windows comes
    // forward.
    if (!w->isVisible()) w->show();
    w->raise();
    w->activateWindow();
}

void TForm_cpr::AbrirNota(const QString& numeroNota)
{
    if (numeroNota.trimmed().isEmpty()) return;
    ui_common::TelaNotafBusca* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TForm_Notaf"), nullptr, tela);
    if (!w) return;
    tela->ProcuraNota(numeroNota.trimmed());
    w->show();
}

bool TForm_cpr::gradeFiltrada() const
{
    // The grid's record indexes are the rows left after filtering. With 40 records in Tcpr and 12
    // indexes the grid counts as filtered; with 40 and 40 it does not.
    return cxGridCprDBTableView->gridModel()->recordIndexes().size() < Tcpr.recordCount();
}

// Runs the checks in order, then picks one of three roads: dot-matrix if its radio is checked,
// else one slip per contract if the profile has that difference, else laser. The checks come
// before any prompt to print, and each road asks its own question about printing one account or
// all of them.
void TForm_cpr::SpeedButton8Click()
{
    // An empty listing still passes while a record is being edited, so that the user gets the
    // refusal message for editing instead of a button that does nothing.
    if (!Tcpr.isActive() || (Tcpr.isEmpty() && !Tcpr.isEditing())) return;
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    const int status = Tcpr.value(s("Status")).toInt();
    const bool editando = Tcpr.isEditing();
    // While editing, the two other conditions short-circuit to false: CPRPossuiBoleto is not
    // called and the grid filter is not looked at. The refusal then rests on the editing flag and
    // the status, and is shown as a warning instead of information.
    if (const auto recusa =
            RecusaBoletoCPR(editando, !editando && core::CPRPossuiBoleto(ident), !editando && gradeFiltrada(), status)) {
        if (editando) ui::warning(*recusa);
        else ui::information(*recusa);
        return;
    }
    m_cprIdentAtual = ident;
    if (!F_TemAcesso(access::BoletoReceber, access::BoletoPagar, true)) return;
    // Slips are for receivables: any type other than "R" ends here without a message, as does a
    // status, open amount and profile that BoletoPermitidoCPR turns down.
    if (Tcpr.value(s("Tipo")).toString().trimmed() != QLatin1String("R")) return;
    const LinhaBoletoCPR atual = LinhaBoletoDaListagem(Tcpr, Tcpr.row());
    core::TDatam_Ger& dm = core::datamGer();
    const QString perfil = dm.instalacao();
    if (!BoletoPermitidoCPR(status, atual.aberto(), perfil)) return;
    if (!ui::confirm(s("Imprimir boleto?"))) return;
    // The bank account is worked out from the record's Portador and the system's Banco setting.
    // The dot-matrix road does not use it.
    const QString conta = ContaBoletoCPR(Tcpr.value(s("Portador")).toString(), dm.sistemaTexto(s("Banco")));
    if (rdbBoletaMat->isChecked()) boletoMatricial();
    else if (core::DiferencaDoPerfil(TabelaAjusteBoletoCpr(), perfil, DiferencaBoletoCpr::BoletoPorContrato))
        boletoPorContrato(conta);
    else boletoLaser(conta);
    // Runs after whichever road was taken, even if the user's answers or a refusal inside it ended
    // without a slip, and searches again with the identifier read at the start.
    ProcuraNovamente(ident);
}

// Prints either the current account or one slip for the whole listing. In the second case the last
// row lends its client, document number and dates, and the amount is the sum over the rows: open
// amounts of 100, 250 and 50 give one slip of 400.
void TForm_cpr::boletoMatricial()
{
    const LinhaBoletoCPR atual = LinhaBoletoDaListagem(Tcpr, Tcpr.row());
    if (ui::confirm(s("Imprimir todas as contas na tela?"))) {
        const QList<LinhaBoletoCPR> linhas = LinhasBoletoDaListagem(Tcpr);
        // One slip can name one client, so the rows are checked together before the audit entry
        // and the printing; a refusal leaves neither behind.
        if (const auto recusa = ConfereClientesBoleto(linhas)) {
            ui::information(*recusa);
            return;
        }
        const LinhaBoletoCPR& ultima = linhas.last();
        auditaBoletoCpr("ImpBoleta1/CPR", ultima);
        ui_common::ImprimeBoletaBancaria(ultima.cliente, ultima.numdoc, QString(),
                                         DiaDaBoleta(ultima.vencimento),
                                         DiaDaBoleta(ultima.digitacao), SomaAbertaBoleto(linhas),
                                         this);
        return;
    }
    auditaBoletoCpr("ImpBoleta2/CPR", atual);
    ui_common::ImprimeBoletaBancaria(atual.cliente, atual.numdoc, QString(),
                                     DiaDaBoleta(atual.vencimento),
                                     DiaDaBoleta(atual.digitacao), atual.aberto(), this);
}

// Two questions lead to three outcomes: the current account alone, one slip for all rows, or one
// slip per row. Each has its own audit tag, 5, 3 and 4 in that order, written just before the
// issuing screen opens.
void TForm_cpr::boletoLaser(const QString& conta)
{
    db::Database db = core::database();
    const LinhaBoletoCPR atual = LinhaBoletoDaListagem(Tcpr, Tcpr.row());
    if (!ui::confirm(s("Imprimir todas as contas na tela?"))) {
        auditaBoletoCpr("ImpBoleta5/CPR", atual);
        abreBoletoCpr(
            DadosBoletoLaser(RoteiroBoletoLaser::Atual, {}, atual, conta, BuscaContaPasta(db, atual.pasta)), this);
        return;
    }
    const QList<LinhaBoletoCPR> linhas = LinhasBoletoDaListagem(Tcpr);
    const bool unico = ui::confirm(s("Imprimir um único boleto?"));
    // The client check matters when the rows share one slip, so separate slips skip it.
    // ConfereLinhasBoleto is run for both choices.
    if (unico) {
        if (const auto recusa = ConfereClientesBoleto(linhas)) {
            ui::information(*recusa);
            return;
        }
    }
    if (const auto recusa = ConfereLinhasBoleto(linhas)) {
        ui::information(*recusa);
        return;
    }
    const LinhaBoletoCPR& ultima = linhas.last();
    auditaBoletoCpr(unico ? "ImpBoleta3/CPR" : "ImpBoleta4/CPR", ultima);
    // For several rows the contract and payer account come from the folder of the last row, the
    // same row that is audited, not from the selected one.
    abreBoletoCpr(DadosBoletoLaser(unico ? RoteiroBoletoLaser::UmParaTodas : RoteiroBoletoLaser::UmPorConta,
                                           linhas, atual, conta, BuscaContaPasta(db, ultima.pasta)),
                          this);
}

void TForm_cpr::boletoPorContrato(const QString& conta)
{
    db::Database db = core::database();
    // Answering no issues the current account alone, with its own folder. Answering yes groups the
    // listing, and each group takes its contract data from the folder of its last row.
    if (!ui::confirm(s("Imprimir todas as contas por cliente?"))) {
        const LinhaBoletoCPR atual = LinhaBoletoDaListagem(Tcpr, Tcpr.row());
        abreBoletoCpr(
            DadosBoletoLaser(RoteiroBoletoLaser::Atual, {}, atual, conta, BuscaContaPasta(db, atual.pasta)), this);
        return;
    }
    // One slip per client and contract, each collecting its own receivables.
    for (const GrupoBoletoCPR& g : GruposBoletoContrato(LinhasBoletoDaListagem(Tcpr)))
        abreBoletoCpr(DadosBoletoGrupo(g, conta, BuscaContaPasta(db, g.ultima().pasta)), this);
}

// Sends payables to the payment remittance. A closed or empty listing, or a record being edited,
// is refused first, since the candidates are gathered from the listing.
void TForm_cpr::btnPagForClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.isEditing()) {
        ui::information(s("Para executar esta ação é necessário primeiramente pesquisar as CPRs que serão enviadas."));
        return;
    }
    const QList<int> candidatas = ListaCPRsPagFor();
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    m_cprIdentAtual = ident;
    // The listing can have rows and still yield no candidate, so this second message also names
    // the statuses a payable needs.
    if (candidatas.isEmpty()) {
        ui::information(s("Para executar esta ação é necessário primeiramente pesquisar as CPRs que serão enviadas. "
                          "Somente podem ser enviadas contas com status \"Liberado p/ Baixa\" e status de envio \"Não "
                          "Enviada/Desbloqueada\""));
        return;
    }
    ui_common::AbreRemessaPagamento(candidatas, this);
    // ident was read before the remittance window opened; the new search uses it to show the
    // records as they stand after the remittance.
    ProcuraNovamente(ident);
}

} // namespace lavrix::payables
