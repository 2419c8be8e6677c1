/*
 * Maintains the hours planned for a folder per lawyer group and, where enabled, per instance, and
 * opens the minimum billing window. The constructor loads the two lookup lists, configures m_bud
 * with its validation and audit hooks, and only then builds the page, because the combo boxes are
 * filled from those lists. carrega opens the rows of a folder and applies the permission to change
 * them. A save goes through VerificaBudget before the write and leaves an audit row after it, and
 * estado keeps the buttons in step with the permission and the edit state.
 */
#include "folders/tabs/abaopcoes.h"

#include "folders/rules/diferencaspasta.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/tabs/abrelistapasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafatminimopastas.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

const char* const kAbaAbaopcoes = "Opções";
// Name under which audita records budget operations; it differs from the table name,
// Rirod_Pastas_Budget.
const char* const kArquivo = "TBudPastas";


// "  :  " as the mask leaves an untouched box.
bool horasVazias(const QVariant& v) { return texto(v).remove(QLatin1Char(':')).trimmed().isEmpty(); }


} // namespace

// Returns false after telling the user why, and the beforePost hook turns that into Abort. It may
// also change the row, filling in blank fields.
bool VerificaBudget(db::RecordSet& ds)
{
    // An untouched "  :  " loses its colon and then its blanks, leaving nothing, so it counts as
    // missing. "00:00" becomes "0000" and passes, so zero hours is an accepted plan.
    if (horasVazias(ds.value(s("PB_horas")))) {
        ui::warning(s("Favor informar as horas previstas!"));
        return false;
    }
    db::Database db = ds.database();
    // With Budget_Horas off, the hours are the sole requirement: blank fields stay blank and
    // repeated rows are accepted.
    if (!AjusteLigado(db, "Budget_Horas")) return true;
    // Blanks are replaced before the count so that both ways of saying "all" compare equal. A row
    // with no group and no instance becomes "Todas"/"Todas" and collides with one already stored
    // that way.
    for (const char* c : {"PB_Instancia", "PB_Grupo_adv"})
        if (texto(ds.value(s(c))).trimmed().isEmpty()) ds.setValue(s(c), s("Todas"));
    // The same group and instance twice would count the hours twice; the row
    // being edited is not its own duplicate.
    QString sql = s("SELECT COUNT(*) FROM Rirod_Pastas_Budget WHERE PB_Codigo_Comp = :p AND PB_Grupo_adv = :g AND "
                    "PB_Instancia = :i");
    db::Params p{{s("p"), ds.value(s("PB_Codigo_Comp"))},
                 {s("g"), ds.value(s("PB_Grupo_adv"))},
                 {s("i"), ds.value(s("PB_Instancia"))}};
    // The exclusion uses the stored key and applies to edits alone; an inserted row is compared
    // with all the folder's rows.
    const QVariant id = ds.fieldByName(s("PB_id")).oldValue();
    if (ds.state() == db::DataSetState::Edit && !id.isNull()) {
        sql += s(" AND PB_id <> :id");
        p.insert(s("id"), id);
    }
    if (db.scalar(sql, p).toLongLong() > 0) {
        ui::information(s("Já existe um budget cadastrado com os mesmos dados!"));
        return false;
    }
    return true;
}

// Called by the folder-delete participant registered with the documents tab, on the connection it
// receives.
void ApagaBudgetPasta(db::Database& db, const QString& pasta)
{
    db.exec(s("DELETE FROM Rirod_Pastas_Budget WHERE PB_Codigo_Comp = :p"), {{s("p"), pasta}});
}

AbaOpcoes::AbaOpcoes(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    db::Database db = tela.pastas().database();
    // Opens a lookup list once for the life of the tab. Entries added to the registries later do
    // not reach the combo boxes until the tab is created again.
    const auto lista = [&](db::RecordSet& rs, const QString& sql) {
        rs.setDatabase(db);
        rs.setSql(sql);
        rs.setReadOnly(true);
        try {
            rs.open();
        } catch (const std::exception&) {
            // a registry this database lacks leaves its list empty
        }
    };
    lista(m_grupos, s("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"));
    lista(m_instancias, s("SELECT Codigo, Descicao FROM Rirod_Instancia ORDER BY Descicao"));

    m_bud.setDatabase(db);
    // The names come from left joins, falling back to the stored value. "Todas" is normally not a
    // registered code, so it has no match and is displayed as it stands.
    m_bud.setSql(s("SELECT B.*, COALESCE(G.Descricao, B.PB_Grupo_adv) AS Grupo_ext, "
                   "COALESCE(I.Descicao, B.PB_Instancia) AS Instancia_ext FROM Rirod_Pastas_Budget B "
                   "LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = B.PB_Grupo_adv "
                   "LEFT JOIN Rirod_Instancia I ON I.Codigo = B.PB_Instancia "
                   "WHERE B.PB_Codigo_Comp = :pasta ORDER BY B.PB_id"));
    m_bud.setUpdateTable(s("Rirod_Pastas_Budget"), {s("PB_id")});
    m_bud.setAutoEdit(true);
    // Both names are computed by the query and have no column in Rirod_Pastas_Budget, so they must
    // not take part in updates.
    for (const char* c : {"Grupo_ext", "Instancia_ext"})
        m_bud.addField(s(c), db::ColumnType::Text).setInUpdate(false).setReadOnly(true);
    // The folder code is set as the row is created, because VerificaBudget uses it to look for
    // duplicates before the post.
    m_bud.onNewRecord = [this](db::RecordSet& ds) { ds.setValue(s("PB_Codigo_Comp"), m_tela.pastaAtual()); };
    // "Alterar" is recorded when the edit begins, not when it is saved, so an edit that is then
    // saved leaves "Alterar" followed by "Gravar".
    m_bud.afterEdit = [this](db::RecordSet& ds) { audita(s("Alterar"), ds); };
    // Cancel and delete are recorded beforehand, while the row still holds the group that audita
    // reads.
    m_bud.beforeCancel = [this](db::RecordSet& ds) { audita(s("Cancelar"), ds); };
    m_bud.beforeDelete = [this](db::RecordSet& ds) { audita(s("Apagar"), ds); };
    m_bud.beforePost = [this](db::RecordSet& ds) {
        if (!VerificaBudget(ds)) throw ui::Abort();
        // Whether this is an insert is noted here, before the write, for afterWrite to choose
        // between "Inserir" and "Gravar". The note is taken after validation, so a refused post
        // does not change it.
        m_inserindo = ds.state() == db::DataSetState::Insert;
    };
    // The store's audit row goes with the row itself.
    m_bud.afterWrite = [this](db::RecordSet& ds) {
        db::Database conexao = ds.database();
        audita(m_inserindo ? s("Inserir") : s("Gravar"), ds, &conexao);
    };
    connect(&m_bud, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { estado(); });
    connect(&m_bud, &db::RecordSet::rowsReset, this, [this] { estado(); });

    if (QWidget* pagina = tela.paginaAba(s(kAbaAbaopcoes))) monta(pagina);
    tela.registraRamoAba(s(kAbaAbaopcoes), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(s(kAbaAbaopcoes), [this] { return m_bud.isEditing(); });
    estado();
}

// Uses the connection it is given, or that of the record set when there is none. The group's
// description is looked up by code for the audit row and is empty when the code has no match, as
// with "Todas" unless it is registered.
void AbaOpcoes::audita(const QString& operacao, db::RecordSet& ds, db::Database* conexao)
{
    db::Database db = conexao ? *conexao : ds.database();
    const QString grupo = texto(ds.value(s("PB_Grupo_adv")));
    const QString descricao =
        texto(db.scalar(s("SELECT Descricao FROM Rirod_GrupoAdvogado WHERE Codigo = :g"), {{s("g"), grupo}}));
    core::GravaSegNaConexao(db, core::session().userCode, s(kArquivo), operacao, m_tela.pastaAtual(), grupo, descricao);
}

void AbaOpcoes::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    auto* grupo = new QGroupBox(s("Horas previstas (Budget)"), pagina);
    grupo->setObjectName(s("grpBudget"));
    auto* vg = new QVBoxLayout(grupo);
    grdBudget = new ui_common::Grid(grupo);
    grdBudget->setObjectName(s("grdBudget"));
    ui_common::bindGrid(grdBudget, &m_bud,
                        {{s("Grupo_ext"), s("Grupo"), 220},
                         {s("PB_horas"), s("Horas Previstas"), 110},
                         {s("Instancia_ext"), s("Instancia"), 180}});
    grdBudget->setStateProvider([this] { return m_bud.state(); });
    grdBudget->setToolTip(s("Insira as horas previstas para os grupos de advogados. Deixe o grupo em branco para todos"));
    vg->addWidget(grdBudget, 1);

    auto* campos = new QWidget(grupo);
    campos->setObjectName(s("pnlBudget"));
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(s("Grupo"), campos), 0, 0);
    cbxGrupo = new QComboBox(campos);
    cbxGrupo->setObjectName(s("cbxGrupo"));
    cbxGrupo->setMinimumWidth(220);
    cbxGrupo->addItem(QString(), QString());
    cbxGrupo->addItem(s("Todas"), s("Todas"));
    // A list that failed to open is inactive, and the combo box then offers just the blank entry
    // and "Todas". The description is what the user sees and the code travels as the item's data.
    for (int r = 0; m_grupos.isActive() && r < m_grupos.recordCount(); ++r)
        cbxGrupo->addItem(texto(m_grupos.valueAt(r, s("Descricao"))), m_grupos.valueAt(r, s("Codigo")));
    db::bindComboBox(cbxGrupo, &m_bud, s("PB_Grupo_adv"));
    g->addWidget(cbxGrupo, 0, 1);
    g->addWidget(new QLabel(s("Horas Previstas"), campos), 0, 2);
    auto* horas = new QLineEdit(campos);
    horas->setObjectName(s("edtHorasPrevistas"));
    horas->setMaximumWidth(70);
    db::bindMaskedEdit(horas, &m_bud, s("PB_horas"), ui_common::mascaraQt(s("!00:00;1;_")));
    g->addWidget(horas, 0, 3);
    lblInstancia = new QLabel(s("Instancia"), campos);
    g->addWidget(lblInstancia, 0, 4);
    cbxInstancia = new QComboBox(campos);
    cbxInstancia->setObjectName(s("cbxInstancia"));
    cbxInstancia->setMinimumWidth(160);
    cbxInstancia->addItem(QString(), QString());
    cbxInstancia->addItem(s("Todas"), s("Todas"));
    for (int r = 0; m_instancias.isActive() && r < m_instancias.recordCount(); ++r)
        cbxInstancia->addItem(texto(m_instancias.valueAt(r, s("Descicao"))), m_instancias.valueAt(r, s("Codigo")));
    db::bindComboBox(cbxInstancia, &m_bud, s("PB_Instancia"));
    g->addWidget(cbxInstancia, 0, 5);
    g->setColumnStretch(6, 1);
    vg->addWidget(campos);

    auto* linha = new QHBoxLayout;
    btnInserirBudget = BotaoNaLinha(linha, grupo, "btnInserirBudget", "Inserir");
    btnGravarBudget = BotaoNaLinha(linha, grupo, "btnGravarBudget", "Gravar");
    btnCancelarBudget = BotaoNaLinha(linha, grupo, "btnCancelarBudget", "Cancelar");
    btnApagarBudget = BotaoNaLinha(linha, grupo, "btnApagarBudget", "Apagar");
    linha->addStretch(1);
    vg->addLayout(linha);
    v->addWidget(grupo, 1);

    auto* linhaFat = new QHBoxLayout;
    // The parameter changes only the caption; the button opens the same window either way.
    btnFatMinimo = BotaoNaLinha(linhaFat, pagina, "btnFatMinimo",
                         core::datamGer().LeParametroLogico(s("VinculaPastasComCPR"))
                             ? "Faturamento de Processos e Mínimo Garantido"
                             : "Faturamento Mínimo Garantido");
    linhaFat->addStretch(1);
    v->addLayout(linhaFat);

    // The instance column only where the installation plans per instance.
    db::Database db = m_bud.database();
    // Both the installation's difference and the setting are required. With the setting on but the
    // difference absent, the instance box is hidden and VerificaBudget fills a new row with
    // "Todas", which in effect allows one row per group. This is decided once, when the page is
    // built.
    const bool instancia = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::BudgetPorInstancia) &&
                           AjusteLigado(db, "Budget_Horas");
    grdBudget->setColumnVisible(grdBudget->columnByField(s("Instancia_ext")), instancia);
    if (instancia) grdBudget->setColumnWidth(grdBudget->columnByField(s("Grupo_ext")), 300);
    lblInstancia->setVisible(instancia);
    cbxInstancia->setVisible(instancia);

    ui::conecta(btnInserirBudget, &QPushButton::clicked, this, [this] { btnInserirBudgetClick(); });
    ui::conecta(btnGravarBudget, &QPushButton::clicked, this, [this] { btnGravarBudgetClick(); });
    ui::conecta(btnCancelarBudget, &QPushButton::clicked, this, [this] { btnCancelarBudgetClick(); });
    ui::conecta(btnApagarBudget, &QPushButton::clicked, this, [this] { btnApagarBudgetClick(); });
    ui::conecta(btnFatMinimo, &QPushButton::clicked, this, [this] { btnFatMinimoClick(); });
}

bool AbaOpcoes::carrega(const QString& pasta)
{
    if (pasta.isEmpty()) return true;
    // Reloading the same folder during an edit would discard what was typed, so the call ends
    // here. A different folder does go on to the reload.
    if (m_bud.isEditing() && m_pasta == pasta) return true;
    db::Database db = m_bud.database();
    // The permission is read again on each load, so a changed setting takes effect without
    // reopening the screen. It must be known before estado runs, which combines it with the state
    // of the list.
    m_permiteAlterar = AjusteLigado(db, "Permite_Alt_Proc");
    m_bud.setReadOnly(!m_permiteAlterar);
    AbreListaPasta(m_bud, m_pasta, pasta, s("PB_id"));
    estado();
    return true;
}

void AbaOpcoes::estado()
{
    // The constructor calls this even when the page does not exist, and the buttons are then null.
    if (!btnInserirBudget) return;
    const bool aberta = m_bud.isActive() && m_permiteAlterar;
    const bool editando = m_bud.isEditing();
    btnInserirBudget->setEnabled(aberta && !editando);
    btnApagarBudget->setEnabled(aberta && !editando && !m_bud.isEmpty());
    btnGravarBudget->setEnabled(aberta && editando);
    btnCancelarBudget->setEnabled(aberta && editando);
    // The billing window depends on there being a current folder, not on the permission to change
    // budgets.
    btnFatMinimo->setEnabled(!m_tela.pastaAtual().isEmpty());
}

void AbaOpcoes::btnInserirBudgetClick()
{
    // The handlers repeat the conditions of estado, so they also hold when called directly rather
    // than through a button.
    if (!m_bud.isActive() || m_bud.isReadOnly() || m_bud.isEditing()) return;
    m_bud.append();
}

void AbaOpcoes::btnGravarBudgetClick()
{
    if (!m_bud.isActive() || !m_bud.isEditing()) return;
    // The group and instance names come from the joins, so the rows are read again to show those
    // of the codes just chosen. A save that fails skips the refresh, which leaves the edit in
    // place to be corrected.
    if (core::SalvaDataSet(m_bud, s("Rirod_Pastas_Budget"))) m_bud.refresh();
}

void AbaOpcoes::btnCancelarBudgetClick()
{
    if (m_bud.isActive() && m_bud.isEditing()) m_bud.cancel();
}

void AbaOpcoes::btnApagarBudgetClick()
{
    if (!m_bud.isActive() || m_bud.isEmpty() || m_bud.isEditing()) return;
    // A row without a positive key cannot be identified in the table, so no delete is attempted
    // for it.
    if (m_bud.value(s("PB_id")).toLongLong() <= 0) return;
    if (!ui::confirm(s("Tem certeza que deseja excluir este registro?"))) return;
    core::ApagaDataSet(m_bud);
}

void AbaOpcoes::btnFatMinimoClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) return;
    ui_common::TelaFatMinimoPastas* fatMinimo = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TfrmFatMinimoPastas"), btnFatMinimo->window(), fatMinimo);
    if (!w) return;
    // The window receives the folder's id and code before showModal, which does not return until
    // the user closes it.
    fatMinimo->inicia(m_tela.pastas().value(s("id_pasta")).toInt(), pasta);
    ui_common::DesabilitaMinimizar(w);
    ui_common::showModal(w);
}

} // namespace lavrix::folders
