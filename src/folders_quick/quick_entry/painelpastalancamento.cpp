/*
 * Provides the list helpers used by the quick entry's panels and builds the folder group itself. A
 * ListaRestrita filled by preenche holds each row's code as its item data and the other attributes
 * under extra roles, which the filters read back by row index. The cost sector is the centre of
 * the group: it decides which rites are loaded and which process types are offered. Accounts
 * depend on the client instead, so abreContas must run before an account is selected.
 */
#include "folders_quick/quick_entry/painelpastalancamento.h"

#include "folders_quick/quick_entry/gravacaolancamentorapido.h"
#include "folders_quick/shared/pastatelacomum.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/seletores.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::folders_quick {

using ::lavrix::text::s;

namespace lancamento {

namespace papeis {
// Numbered from one past Qt::UserRole because addItem stores the code under UserRole itself, where
// currentData, itemData and findData look by default.
constexpr int kAtivo = Qt::UserRole + 1;
constexpr int kSetor = Qt::UserRole + 2;
constexpr int kExtra = Qt::UserRole + 3;
constexpr int kMostraCli = Qt::UserRole + 4;
} // namespace papeis
using namespace papeis;

// Replaces the rows but keeps the selection by code, not by position. With 7 selected, a new list
// containing 7 selects it again wherever it now stands; a list without it leaves nothing selected.
// Callers that want an empty box must deselect afterwards.
void preenche(ui_common::ListaRestrita* c, const Lista& linhas)
{
    // Must be read before clear, which drops the selection along with the rows.
    const QString atual = codigo(c);
    // Stays in force until the method returns, so neither the refill nor the restored selection
    // sends change signals.
    QSignalBlocker b(c);
    c->clear();
    for (const ItemLista& i : linhas) {
        c->addItem(i.texto, i.codigo);
        const int n = c->count() - 1;
        c->setItemData(n, i.ativo, kAtivo);
        c->setItemData(n, i.setor, kSetor);
        c->setItemData(n, i.extra, kExtra);
        c->setItemData(n, i.mostraCli, kMostraCli);
    }
    defineCodigo(c, atual);
}

// Answers an empty string when nothing is selected, which the panels and the save treat as no
// choice.
QString codigo(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString(); }

void defineCodigo(QComboBox* c, const QString& codigo)
{
    // The empty code is handled apart so that it cannot match a row whose own code is empty. An
    // unknown code also deselects, since findData answers -1.
    c->setCurrentIndex(codigo.isEmpty() ? -1 : c->findData(codigo));
}

// A row added by hand, without the role preenche sets, reads as inactive.
bool ativo(const QComboBox* c, int linha) { return c->itemData(linha, kAtivo).toBool(); }
QString setorItem(const QComboBox* c, int linha) { return c->itemData(linha, kSetor).toString(); }
QString extraItem(const QComboBox* c, int linha) { return c->itemData(linha, kExtra).toString(); }
bool mostraCliItem(const QComboBox* c, int linha) { return c->itemData(linha, kMostraCli).toBool(); }

void marcaObrigatorio(QWidget* w)
{
    w->setProperty("obrigatorio", true);
    // Replaces any style sheet the control already had, so other styling has to be merged into
    // this one.
    w->setStyleSheet(s("background-color: #C0DCC0;"));
}

// The button's handler keeps the pointer to alvo, so the list must live as long as the button can
// be clicked.
QPushButton* botaoLimpar(QWidget* pai, const char* nome, QComboBox* alvo, QObject* tela)
{
    return botaoLimpa(pai, nome, [alvo] { alvo->setCurrentIndex(-1); }, tela);
}

} // namespace lancamento

namespace painelpasta {

QPushButton* busca(QWidget* pai, const char* nome)
{
    QPushButton* b = ui_common::botao(pai, nome, s("..."));
    b->setFixedWidth(28);
    return b;
}

} // namespace painelpasta

// Creates the controls and installs the filters without querying the database; the lists stay
// empty until carregaListas and abreContas. The context is held by reference, so it must outlive
// the panel, and a client or installation set later is seen by the handlers.
PainelPastaLancamento::PainelPastaLancamento(const ContextoLancamento& contexto, QWidget* parent)
    : QGroupBox(s("Pasta"), parent), m_contexto(contexto)
{
    using namespace painelpasta;
    using lancamento::botaoLimpar;
    setObjectName(s("Grb_Pasta"));
    auto* f = new QFormLayout(this);
    lbl_cliente = new QLabel(this);
    lbl_cliente->setObjectName(s("lbl_cliente"));
    lbl_cliente->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f->addRow(lbl_cliente);
    Edt_Contrato = editNomeado(this, "Edt_Contrato");
    SB_Busca_Contrato = busca(this, "SB_Busca_Contrato");
    f->addRow(s("Contrato"), linhaControles({Edt_Contrato, SB_Busca_Contrato}));
    DBLookContaIdent = new ui_common::ListaRestrita(this);
    DBLookContaIdent->setObjectName(s("DBLookContaIdent"));
    // The flag is read each time a row is tested, so abreContas can change it without installing
    // the filter again.
    DBLookContaIdent->setFiltro([this](int i) { return !m_somenteAtivas || lancamento::ativo(DBLookContaIdent, i); });
    f->addRow(s("Conta Identificadora"), linhaControles({DBLookContaIdent, botaoLimpar(this, "SB_Limpar_ContaIdent", DBLookContaIdent, this)}));
    Edt_Setor_Custo = editNomeado(this, "Edt_Setor_Custo");
    // The sector is not typed; it comes from the search button or from defineSetor, which keeps
    // the description beside it in step.
    Edt_Setor_Custo->setReadOnly(true);
    lancamento::marcaObrigatorio(Edt_Setor_Custo);
    SB_Busca_Setor = busca(this, "SB_Busca_Setor");
    lbl_setor = new QLabel(this);
    lbl_setor->setObjectName(s("lbl_setor"));
    lbl_setor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f->addRow(s("Setor de Custo"), linhaControles({Edt_Setor_Custo, SB_Busca_Setor, lbl_setor}));
    DBLookUnidade = new ui_common::ListaRestrita(this);
    DBLookUnidade->setObjectName(s("DBLookUnidade"));
    lancamento::marcaObrigatorio(DBLookUnidade);
    f->addRow(s("Unidade"), DBLookUnidade);
    Cb_Status = comboNomeado(this, "Cb_Status");
    Cb_Status->addItems(statusPastas());
    f->addRow(s("Status"), Cb_Status);
    Edt_Descricao = editNomeado(this, "Edt_Descricao");
    // The limit holds for setText too, so a longer description from a loaded folder is shown cut
    // to 90 characters.
    Edt_Descricao->setMaxLength(90);
    f->addRow(s("Descrição"), Edt_Descricao);
    Mm_Outra_Parte = new QPlainTextEdit(this);
    Mm_Outra_Parte->setObjectName(s("Mm_Outra_Parte"));
    Mm_Outra_Parte->setMaximumHeight(48);
    f->addRow(s("Outra Parte"), Mm_Outra_Parte);
    Mm_Adv_OutraParte = new QPlainTextEdit(this);
    Mm_Adv_OutraParte->setObjectName(s("Mm_Adv_OutraParte"));
    Mm_Adv_OutraParte->setMaximumHeight(48);
    f->addRow(s("Adv.Outra Parte"), Mm_Adv_OutraParte);
    DBLookTipoP = new ui_common::ListaRestrita(this);
    DBLookTipoP->setObjectName(s("DBLookTipoP"));
    f->addRow(s("Tipo do projeto / processo"), linhaControles({DBLookTipoP, botaoLimpar(this, "SB_Limpar_TipoP", DBLookTipoP, this)}));
    DBLookRito = new ui_common::ListaRestrita(this);
    DBLookRito->setObjectName(s("DBLookRito"));
    f->addRow(s("Rito"), linhaControles({DBLookRito, botaoLimpar(this, "Sb_Limpar_Rito", DBLookRito, this)}));

    // Only installs the callbacks. They look up the sector when they run, so they need not be
    // installed again when it changes.
    FiltraRitos();
    FiltraTiposProcesso();
    ui::conecta(SB_Busca_Setor, &QPushButton::clicked, this, [this] { SB_Busca_SetorClick(); });
    ui::conecta(SB_Busca_Contrato, &QPushButton::clicked, this, [this] { SB_Busca_ContratoClick(); });
    ui::conecta(Edt_Setor_Custo, &QLineEdit::editingFinished, this, [this] { Edt_Setor_CustoExit(); });
}

void PainelPastaLancamento::carregaListas(db::Database& db)
{
    lancamento::preenche(DBLookUnidade, lancamento::UnidadesAtivas(db));
    lancamento::preenche(DBLookTipoP, lancamento::TiposProcesso(db));
    // An empty sector asks for every rite; the list is narrowed once a sector is set.
    lancamento::preenche(DBLookRito, lancamento::Ritos(db, {}));
    DBLookUnidade->setCurrentIndex(-1);
    DBLookTipoP->setCurrentIndex(-1);
    DBLookRito->setCurrentIndex(-1);
}

// Loads the inactive accounts in both cases and leaves hiding them to the filter. That way a
// folder's inactive account can still be selected, and contaInativa can report it.
void PainelPastaLancamento::abreContas(db::Database& db, const QString& cliente, bool somenteAtivas)
{
    m_somenteAtivas = somenteAtivas;
    lancamento::preenche(DBLookContaIdent, lancamento::ContasCliente(db, cliente));
}

void PainelPastaLancamento::FiltraRitos()
{
    // Active rites of the sector (all when none is linked), by the profile rule 15.
    DBLookRito->setPreparo([this] {
        // With no sector the rows already loaded stay as they are, and only the filter below
        // applies.
        if (!setor().isEmpty()) lancamento::preenche(DBLookRito, lancamento::Ritos(core::database(), setor()));
    });
    DBLookRito->setFiltro([this](int i) {
        return lancamento::ativo(DBLookRito, i)
               && core::FiltroPerfilRegra({}, core::TipoRegraPerfil(15), true, false).aceita(DBLookRito->itemData(i));
    });
}

void PainelPastaLancamento::FiltraTiposProcesso()
{
    // The sector's process types (or those linked to none), by the profile rule 14.
    DBLookTipoP->setFiltro([this](int i) {
        const QString setorTipo = lancamento::setorItem(DBLookTipoP, i);
        const bool porSetor = m_contexto.instalacao != QLatin1String("Marvik") && !setor().isEmpty();
        // In sector 1.2, a type linked to 1.1 is hidden, while one linked to 1.2 or to no sector
        // goes on to the profile rule. With no sector chosen, or in the installation excepted
        // above, this test is skipped.
        if (porSetor && !setorTipo.isEmpty() && setorTipo != setor()) return false;
        return core::FiltroPerfilRegra({}, core::TipoRegraPerfil(14), true, false).aceita(DBLookTipoP->itemData(i));
    });
}

void PainelPastaLancamento::SB_Busca_SetorClick()
{
    const QString& inst = m_contexto.instalacao;
    const bool quillon = inst == QLatin1String("QuillonRJ") || inst == QLatin1String("QuillonSP") || inst == QLatin1String("QuillonBH");
    QString operacao = s("IniciaSet");
    // The order gives precedence: the active-only search wins for the three installations or when
    // the setting is 1, and the special search of the other installation is reached only when
    // neither holds.
    if (quillon || core::datamGer().sistemaInteiro(s("SetorCustoInativo")) == 1) operacao = s("IniciaSetAtivos");
    else if (inst == QLatin1String("Merrow")) operacao = s("IniciaSetMerrow");
    const QString escolhido = ui_common::escolheCodigo(operacao, Edt_Setor_Custo->text());
    // An empty answer means nothing was picked, and picking the current sector again changes
    // nothing, so both skip the description lookup.
    if (!escolhido.isEmpty() && escolhido != Edt_Setor_Custo->text()) defineSetor(escolhido);
    if (Edt_Setor_Custo->isEnabled()) Edt_Setor_Custo->setFocus();
    // Setting the field's text from the program does not send editingFinished, so the rites are
    // reloaded by a direct call.
    Edt_Setor_CustoExit();
}

void PainelPastaLancamento::Edt_Setor_CustoExit()
{
    // The rites are those of the new sector; a chosen rite no longer listed goes.
    const QString rito = lancamento::codigo(DBLookRito);
    lancamento::preenche(DBLookRito, lancamento::Ritos(core::database(), setor()));
    if (!rito.isEmpty() && DBLookRito->findData(rito) < 0) DBLookRito->setCurrentIndex(-1);
}

void PainelPastaLancamento::SB_Busca_ContratoClick()
{
    // The client is the argument that limits the contract search, so the search does not open
    // without one.
    if (m_contexto.cliente.isEmpty()) {
        ui::warning(s("Favor selecionar o cliente primeiro!"));
        return;
    }
    const bool ativos = core::datamGer().LeParametroLogico(s("IniciaContrato"));
    ui_common::PedidoSeletor pedido;
    pedido.operacao = ativos ? s("IniciaContratoAtivo") : s("IniciaContrato");
    pedido.atual = Edt_Contrato->text();
    pedido.argumento = m_contexto.cliente;
    const auto c = ui_common::escolheCodigos(pedido);
    // Both no answer and an empty one leave the contract already in the field.
    if (c && !c->isEmpty()) Edt_Contrato->setText(*c);
}

// Expects the lists of carregaListas to be loaded and the panel to be cleared: an unknown status
// and an empty process type or rite leave the present selection alone, so without limpa the
// previous folder's values would remain.
void PainelPastaLancamento::mostra(db::Database& db, const lancamento::PastaLancamento& p)
{
    Edt_Contrato->setText(p.contrato);
    // Must come before the account is selected, because defineCodigo finds only loaded rows. The
    // accounts are opened with inactive ones allowed, as an existing folder may use one.
    abreContas(db, p.cliente, false);
    lancamento::defineCodigo(DBLookContaIdent, p.conta);
    defineSetor(p.setor);
    defineUnidade(p.unidade);
    if (const int i = Cb_Status->findText(p.status); i >= 0) Cb_Status->setCurrentIndex(i);
    Edt_Descricao->setText(p.descricao);
    Mm_Outra_Parte->setPlainText(p.outraParte);
    Mm_Adv_OutraParte->setPlainText(p.advOutraParte);
    if (!p.tipoP.isEmpty()) lancamento::defineCodigo(DBLookTipoP, p.tipoP);
    if (!p.rito.isEmpty()) lancamento::defineCodigo(DBLookRito, p.rito);
}

void PainelPastaLancamento::limpa()
{
    lbl_cliente->clear();
    lbl_setor->clear();
    // Cleared even while a loaded folder locks the group, so a new folder
    // never starts with the previous one's values.
    for (QLineEdit* e : {Edt_Contrato, Edt_Setor_Custo, Edt_Descricao}) e->clear();
    // Only the selections go; the rows stay loaded, including the last client's accounts until
    // abreContas replaces them. The status also becomes blank and has to be set again for a new
    // folder.
    for (QComboBox* c : {static_cast<QComboBox*>(DBLookContaIdent), static_cast<QComboBox*>(DBLookUnidade), Cb_Status,
                         static_cast<QComboBox*>(DBLookTipoP), static_cast<QComboBox*>(DBLookRito)})
        c->setCurrentIndex(-1);
    Mm_Outra_Parte->clear();
    Mm_Adv_OutraParte->clear();
}

// Changes the code and its description together but does not reload the rites; that is left to
// Edt_Setor_CustoExit or to the rite list's prepare step.
void PainelPastaLancamento::defineSetor(const QString& setor)
{
    Edt_Setor_Custo->setText(setor);
    lbl_setor->setText(setor.isEmpty() ? QString() : core::BuscaDescricao(setor, 4));
}

void PainelPastaLancamento::defineUnidade(const QString& unidade) { lancamento::defineCodigo(DBLookUnidade, unidade); }

// The client's accounts must already be loaded by abreContas, or the account is not found and the
// box ends up with no selection.
void PainelPastaLancamento::defineContratoConta(const QString& contrato, const QString& conta)
{
    Edt_Contrato->setText(contrato);
    lancamento::defineCodigo(DBLookContaIdent, conta);
}

bool PainelPastaLancamento::contaInativa() const
{
    const int i = DBLookContaIdent->currentIndex();
    // No selection counts as not inactive, so a missing account has to be tested separately
    // through conta.
    return i >= 0 && !lancamento::ativo(DBLookContaIdent, i);
}

int PainelPastaLancamento::quantidadeContas() const { return DBLookContaIdent->count(); }

// Trimmed for comparisons and queries, whereas preencheLancamento hands over the field's text as
// it stands.
QString PainelPastaLancamento::setor() const { return Edt_Setor_Custo->text().trimmed(); }
QString PainelPastaLancamento::conta() const { return lancamento::codigo(DBLookContaIdent); }
QString PainelPastaLancamento::unidade() const { return lancamento::codigo(DBLookUnidade); }

// Leaves the folder code, the client and the logged user's lawyer for the caller to set.
// GravaLancamentoRapido uses the values filled here only when it creates a folder, so for a loaded
// one they change nothing in the database.
void PainelPastaLancamento::preencheLancamento(LancamentoRapido& l) const
{
    l.setor = Edt_Setor_Custo->text();
    // Account, unit, process type and rite are empty when nothing is selected, and the save then
    // stores NULL for them.
    l.conta = conta();
    l.unidade = unidade();
    l.status = Cb_Status->currentText();
    l.descricao = Edt_Descricao->text();
    l.outraParte = Mm_Outra_Parte->toPlainText();
    l.advOutraParte = Mm_Adv_OutraParte->toPlainText();
    l.tipoP = lancamento::codigo(DBLookTipoP);
    l.rito = lancamento::codigo(DBLookRito);
    l.contrato = Edt_Contrato->text();
}

} // namespace lavrix::folders_quick
