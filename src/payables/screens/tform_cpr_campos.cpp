// The field checks and pickers of the payables/receivables screen's
// record: client or supplier (or the destination account of a transfer),
// cost sector, entry type, due and programmed dates and bank account, each
// run when the field is left while editing, or by its picker button; and
// the programmed date one profile proposes (DataDorsal).
#include "payables/screens/tform_cpr.h"

#include "core/datamodule/consultasdados.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "payables/data/baixas.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/verificagravacaocpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrfin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// Tells whether the current record is a transfer, whose Cliente column holds a destination account
// instead of a client or supplier. The code is trimmed but must match in upper case. The answer
// follows Tipolan, so it can change while a record is being edited.
bool transferenciaCpr(const db::RecordSet& cpr) { return cpr.value(s("Tipolan")).toString().trimmed() == QLatin1String("TRANSF"); }

} // namespace

// Adds the picker buttons and description labels beside the fields of registro and connects the
// checks. The fields must already exist in registro, because both poeAoLado and edit look them up
// by column name.
void TForm_cpr::conectaCampos()
{
    const auto picker = [this](const char* coluna, const char* nome) {
        auto* b = new QPushButton(s("..."));
        b->setObjectName(s(nome));
        b->setAutoDefault(false);
        // The field keeps the focus, so a picker knows which field asked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(28);
        registro->poeAoLado(s(coluna), b);
        return b;
    };
    const auto descricao = [this](const char* coluna, const char* nome) {
        auto* l = new QLabel;
        l->setObjectName(s(nome));
        l->setMinimumWidth(120);
        registro->poeAoLado(s(coluna), l);
        return l;
    };
    procbuton = picker("Cliente", "procbuton");
    SpeedButton1 = picker("Centro", "SpeedButton1");
    SpeedButton2 = picker("Tipolan", "SpeedButton2");
    SpeedButton3 = picker("Portador", "SpeedButton3");
    lblDescCliente = descricao("Cliente", "lblDescCliente");
    lblDescCentro = descricao("Centro", "lblDescCentro");
    lblDescTipolan = descricao("Tipolan", "lblDescTipolan");
    ui::conecta(procbuton, &QPushButton::clicked, this, [this] { procbutonClick(); });
    ui::conecta(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::conecta(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    // Each check runs on leaving its field, changed or not.
    const auto saida = [this](const char* coluna, void (TForm_cpr::*f)()) {
        ui_common::conectaSaida(registro->edit(s(coluna)), this, [this, f] { (this->*f)(); },
                                ui_common::FormatoNaSaida::Nenhum);
    };
    saida("Cliente", &TForm_cpr::editclienteExit);
    saida("Centro", &TForm_cpr::DBEdit7Exit);
    saida("Tipolan", &TForm_cpr::DBEdit8Exit);
    saida("Portador", &TForm_cpr::DBEdit20Exit);
    ui_common::conectaSaida(registro->edit(s("Dt_Vencim")), this, [this] { DBEdit5Exit(); });
    ui_common::conectaSaida(registro->edit(s("Valor_Or")), this, [this] { ValorBrutoExit(); });
    ui_common::conectaSaida(registro->edit(s("Dt_Progr")), this, [this] { registro->MostraDiaSemanaDatas(); });
    // Entering the programmed date, not leaving it, triggers the proposal, so the user finds it
    // filled in and can still type over it. The profile is read at each entry.
    ui_common::conectaEntrada(registro->edit(s("Dt_Progr")), this, [this] {
        if (PerfilEdicao(core::datamGer().instalacao()).completaDatas) DataDorsal();
    });
}

// Proposes the programmed date from the entry type, the due date and the date already there. An
// entry type that is not found leaves the date as it was. It is called on entering Dt_Progr, after
// an entry type is accepted and after the due date of a new record is left.
void TForm_cpr::DataDorsal()
{
    if (!Tcpr.isEditing()) return;
    const std::optional<QString> tipo = TipoDoTipoLancamento(core::database(), Tcpr.value(s("Tipolan")).toString().trimmed());
    if (!tipo) return;
    const QDate programada = Tcpr.value(s("Dt_Progr")).toDate();
    const QDate proposta = ProgramacaoDorsalCPR(*tipo, Tcpr.value(s("Dt_Vencim")).toDate(), programada,
                                                [](const QDate& d) { return core::DiaUtil(d); });
    // Writes just when the proposal is valid and differs, so an unchanged date does not touch the
    // record. The weekday display below is refreshed either way.
    if (proposta.isValid() && proposta != programada) Tcpr.setValue(s("Dt_Progr"), proposta.startOfDay());
    registro->MostraDiaSemanaDatas();
}

// Refreshes the three descriptions from the codes in the record. Outside editing it returns at
// once and the labels keep their text. An empty code clears its label without a query.
void TForm_cpr::BuscaDescricoesCPR()
{
    if (!Tcpr.isEditing()) return;
    db::Database db = core::database();
    const QString cliente = Tcpr.value(s("Cliente")).toString().trimmed();
    const QString centro = Tcpr.value(s("Centro")).toString().trimmed();
    const QString tipolan = Tcpr.value(s("Tipolan")).toString().trimmed();
    // In a transfer this code is a bank account, so looking it up as a client could show an
    // unrelated name; the label is cleared instead.
    lblDescCliente->setText(cliente.isEmpty() || transferenciaCpr(Tcpr) ? QString() : RazaoClienteBaixa(db, cliente));
    lblDescCentro->setText(centro.isEmpty() ? QString() : DescricaoSetor(db, centro));
    lblDescTipolan->setText(tipolan.isEmpty() ? QString() : DescricaoTipoLan(db, tipolan));
}

// Sets the caption of the Cliente field from the entry type and the record type. It has to run
// again whenever either changes, which is why the checks of both fields call it.
void TForm_cpr::Trans()
{
    if (QLabel* r = registro->rotuloDe(s("Cliente"))) {
        // A new record in an empty listing counts as a record here, because it is being edited;
        // otherwise the general caption is shown.
        const bool com = Tcpr.isActive() && (!Tcpr.isEmpty() || Tcpr.isEditing());
        r->setText(com ? RotuloClienteCPR(Tcpr.value(s("Tipolan")).toString(), Tcpr.value(s("Tipo")).toString())
                       : s("Cliente/Fornecedor"));
    }
}

// Checks the code in Cliente by what it stands for: a transfer's account is not checked here, a
// receivable's code is asked as a client, and any other as a supplier, whose status is checked as
// well. A failed check gives the focus back to the field but leaves the typed code in the record.
void TForm_cpr::editclienteExit()
{
    if (!Tcpr.isEditing()) return;
    BuscaDescricoesCPR();
    QLineEdit* campo = registro->edit(s("Cliente"));
    const QString codigo = Tcpr.value(s("Cliente")).toString().trimmed();
    core::TDatam_Ger& dm = core::datamGer();
    // With the cliente_setor setting on, a blank cost sector is filled from the client's code. A
    // sector already there is kept. This comes before the transfer test, so it applies to
    // transfers too.
    if (dm.sistemaLogico(s("cliente_setor")) && Tcpr.value(s("Centro")).toString().trimmed().isEmpty() && !codigo.isEmpty())
        Tcpr.setValue(s("Centro"), core::DescobreSetor(codigo));
    if (transferenciaCpr(Tcpr) || codigo.isEmpty()) return;
    ui_common::TForm_entrcad& cad = ui_common::Form_entrcad();
    if (Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R")) {
        if (cad.askcad(codigo).isEmpty()) campo->setFocus();
        Trans();
        return;
    }
    if (cad.askFor(codigo).isEmpty()) {
        ui::error(s("O fornecedor retornou vazio. Impossível continuar."));
        campo->setFocus();
        return;
    }
    const std::optional<QString> status = StatusFornecedor(core::database(), codigo);
    // A supplier with no status found passes; just these two statuses, compared after trimming,
    // turn it down.
    if (status && (status->trimmed() == QLatin1String("Bloqueado") || status->trimmed() == QLatin1String("Fechado"))) {
        ui::error(s("O fornecedor esta fechado ou bloqueado. Impossível incluir a conta."));
        campo->setFocus();
        return;
    }
    Trans();
}

// Opens the picker that fits the record: active bank accounts for a transfer, clients for type
// "R", suppliers otherwise. The transfer test must come first, because a transfer also carries a
// Tipo and would otherwise get the wrong list.
void TForm_cpr::procbutonClick()
{
    if (!garanteEdicaoCpr()) return;
    const QString atual = Tcpr.value(s("Cliente")).toString();
    QString escolhido;
    if (transferenciaCpr(Tcpr)) escolhido = ui_common::Form_entrFin().IniciaBanAtivo(atual);
    else if (Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R")) escolhido = ui_common::Form_entrcad().Iniciacli(atual);
    else escolhido = ui_common::Form_entrcad().Iniciafor(atual);
    // An empty answer means nothing was chosen, and the same code needs no writing; both leave the
    // record and its checks alone.
    if (escolhido.trimmed().isEmpty() || escolhido == atual) return;
    Tcpr.setValue(s("Cliente"), escolhido.trimmed());
    // Called directly so that a picked code goes through the same checks, sector filling and
    // caption as a typed one.
    editclienteExit();
}

// An empty sector is accepted here; a code that askSet does not recognise sends the focus back to
// the field.
void TForm_cpr::DBEdit7Exit()
{
    if (!Tcpr.isEditing()) return;
    BuscaDescricoesCPR();
    const QString codigo = Tcpr.value(s("Centro")).toString().trimmed();
    if (!codigo.isEmpty() && ui_common::Form_entrFin().askSet(codigo, false).isEmpty()) registro->edit(s("Centro"))->setFocus();
}

void TForm_cpr::SpeedButton1Click()
{
    if (!Tcpr.isActive()) {
        ui::warning(s("Favor selecionar uma conta antes."));
        return;
    }
    // The record must be in edit mode before a value can be written, so a failed attempt stops
    // before the picker opens.
    if (!garanteEdicaoCpr()) return;
    core::TDatam_Ger& dm = core::datamGer();
    const PerfilEdicaoCPR perfil = PerfilEdicao(dm.instalacao());
    const QString atual = Tcpr.value(s("Centro")).toString();
    ui_common::TForm_entrFin& fin = ui_common::Form_entrFin();
    QString escolhido;
    // The first condition wins: with SetorCustoInativo at "1", a new record gets IniciaSetAtivos
    // even if the profile also sets setorProprioNaInsercao. That second option applies to inserted
    // records alone; editing an existing one falls through to IniciaSet.
    if (perfil.setorCustoAtivos || dm.sistemaTexto(s("SetorCustoInativo")).trimmed() == QLatin1String("1"))
        escolhido = Tcpr.isEditing() ? fin.IniciaSetAtivos(atual) : fin.IniciaSet(atual);
    else if (perfil.setorProprioNaInsercao && Tcpr.state() == db::DataSetState::Insert)
        escolhido = fin.IniciaSetMerrow(atual);
    else
        escolhido = fin.IniciaSet(atual);
    if (!escolhido.trimmed().isEmpty()) Tcpr.setValue(s("Centro"), escolhido.trimmed());
}

// Validates the entry type and derives the record's Tipo from it. The order matters: Tipo is
// written before Trans reads it for the caption, and the date proposal comes last, once the entry
// type has been accepted.
void TForm_cpr::DBEdit8Exit()
{
    if (!Tcpr.isEditing()) return;
    const QString codigo = Tcpr.value(s("Tipolan")).toString().trimmed();
    if (codigo.isEmpty()) return;
    if (ui_common::Form_entrFin().AskLan(codigo, false).isEmpty()) {
        registro->edit(s("Tipolan"))->setFocus();
        return;
    }
    const std::optional<QString> tipo = TipoDoTipoLancamento(core::database(), codigo);
    // The picker accepted the code but its type could not be read, so Tipo keeps its earlier value
    // and neither the caption nor the dates are updated.
    if (!tipo) {
        core::ErroContateAdministrador(s("Tcpr"), s("12"), s("erro ao localizar o tipo de lancamento"));
        return;
    }
    Tcpr.setValue(s("Tipo"), tipo->trimmed());
    BuscaDescricoesCPR();
    Trans();
    if (PerfilEdicao(core::datamGer().instalacao()).completaDatas) DataDorsal();
}

void TForm_cpr::SpeedButton2Click()
{
    if (!garanteEdicaoCpr()) return;
    const QString escolhido = ui_common::Form_entrFin().IniciaLanAtivos(Tcpr.value(s("Tipolan")).toString());
    if (escolhido.trimmed().isEmpty()) return;
    Tcpr.setValue(s("Tipolan"), escolhido.trimmed());
    // Runs the full check on the picked code; without it Tipo would still belong to the previous
    // entry type.
    DBEdit8Exit();
}

// Moves the programmed date after the due date, using one pair of settings for new records and
// another for existing ones. The weekday display is refreshed even when the record is not being
// edited.
void TForm_cpr::DBEdit5Exit()
{
    if (Tcpr.isEditing()) {
        const ProgramacaoCPR p{m_atualizaProgr, m_diasProgr, m_atualizaProgrEditar, m_diasProgrEditar};
        const QDate programada = DataProgramacaoCPR(Tcpr.value(s("Dt_Vencim")).toDate(), Tcpr.value(s("Dt_Progr")).toDate(),
                                                    Tcpr.state() == db::DataSetState::Insert, p,
                                                    [](const QDate& d) { return core::DiaUtil(d); });
        if (programada.isValid() && programada != Tcpr.value(s("Dt_Progr")).toDate())
            Tcpr.setValue(s("Dt_Progr"), programada.startOfDay());
        // A new record's date from the due date; an offset of days holds over the profile's proposal.
        if (Tcpr.state() == db::DataSetState::Insert && !(m_atualizaProgr && m_diasProgr >= 0) &&
            PerfilEdicao(core::datamGer().instalacao()).completaDatas)
            DataDorsal();
    }
    registro->MostraDiaSemanaDatas();
}

void TForm_cpr::ValorBrutoExit()
{
    // A new record's released value follows the gross one until it is typed.
    if (Tcpr.state() != db::DataSetState::Insert) return;
    const Currency bruto = Currency::fromVariant(Tcpr.value(s("Valor_Or")));
    // Zero stands for not filled in. With Valor_Or at 1,000 and Valor at zero, the released value
    // is worked out from the gross value and the discount; once Valor is other than zero, a later
    // change of Valor_Or leaves it alone.
    if (bruto.isZero() || !Currency::fromVariant(Tcpr.value(s("Valor"))).isZero()) return;
    Tcpr.setValue(s("Valor"), ValorLiberadoDoBruto(bruto, Currency::fromVariant(Tcpr.value(s("Desconto")))).toVariant());
}

// An empty account passes. A code askBan does not recognise brings the focus back to Portador,
// with the code left in the record.
void TForm_cpr::DBEdit20Exit()
{
    if (!Tcpr.isEditing()) return;
    const QString codigo = Tcpr.value(s("Portador")).toString().trimmed();
    if (!codigo.isEmpty() && ui_common::Form_entrFin().askBan(codigo, false).isEmpty())
        registro->edit(s("Portador"))->setFocus();
}

void TForm_cpr::SpeedButton3Click()
{
    // One button serves two columns. In a transfer, pressing it with the cursor in Cliente picks
    // the destination account; in any other case it fills Portador. This works because the button
    // takes no focus, and it is read before garanteEdicaoCpr, which could move the focus.
    const bool destino = transferenciaCpr(Tcpr) && registro->edit(s("Cliente"))->hasFocus();
    if (!garanteEdicaoCpr()) return;
    const QString coluna = destino ? s("Cliente") : s("Portador");
    const QString escolhido = ui_common::Form_entrFin().IniciaBanAtivo(Tcpr.value(coluna).toString());
    // Leaving the picker without a choice returns an empty code, and the column keeps the account
    // it had.
    if (!escolhido.trimmed().isEmpty()) Tcpr.setValue(coluna, escolhido.trimmed());
}

} // namespace lavrix::payables
