/*
 * Runs the dialog in which the user adds, changes and deletes the party rows of one folder, for
 * both kinds of party. The constructor builds the controls and the SQL from a Tipo, and prepara
 * then sets the folder key and opens the rows, so it has to come before any editing. The button
 * handlers drive one record set, m_linhas, whose state changes switch the buttons. Its write and
 * delete hooks rebuild the folder's memo column from the rows. The party list m_lista is borrowed:
 * it may be null, and the dialog closes it again only when it was the one that opened it.
 */
#include "folders/parties/telapartespasta.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/parties/tfrmadvoutraparte.h"
#include "folders/parties/tfrmoutraparte_pasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders {

using db::ColumnType;
using ui_common::botao;

TelaPartesPasta::TelaPartesPasta(const Tipo& tipo, db::RecordSet* lista, QWidget* parent)
    : QDialog(parent), m_tipo(tipo), m_lista(lista)
{
    setObjectName(tipo.objeto);
    setWindowTitle(tipo.titulo);
    setModal(true);
    resize(620, 380);

    const QString& t = tipo.tabela;
    // The table name is put in with arg because SQL cannot take a table name as a parameter; the
    // folder key stays the parameter :pasta, which prepara fills before opening.
    m_linhas = new db::RecordSet(core::database(),
                                 QStringLiteral("SELECT Id, Codigo_Comp, Id_OutraParte FROM %1 WHERE Codigo_Comp = :pasta "
                                                "ORDER BY Id")
                                     .arg(t),
                                 this);
    m_linhas->setObjectName(QStringLiteral("qryPartes"));
    m_linhas->addField(QStringLiteral("Id"), ColumnType::Integer).setAutoIncrement().setVisible(false);
    m_linhas->addField(QStringLiteral("Codigo_Comp"), ColumnType::Text, 50).setVisible(false);
    m_linhas->addField(QStringLiteral("Id_OutraParte"), ColumnType::Integer)
        .setDisplayLabel(tipo.rotuloParte)
        .setVisible(false);
    // Name and taxpayer number follow the chosen party at once.
    const auto daLista = [this](const char* coluna) {
        // Answers null while no party is chosen or the list is closed, so the column shows blank.
        // The captured column name is a bare pointer, which holds because the callers pass string
        // literals.
        return [this, coluna](const QVariant& id) -> QVariant {
            if (id.isNull() || !m_lista || !m_lista->isActive()) return {};
            return m_lista->lookup(QStringLiteral("I_Cod"), {id}, QString::fromLatin1(coluna));
        };
    };
    // Both columns are found through the list and are not part of the row's own SQL: with
    // Id_OutraParte 7, the list row whose I_Cod is 7 gives Descricao as Nome and Codigo as
    // CPF_CNPJ.
    m_linhas->addLookupField(QStringLiteral("Nome"), ColumnType::Text, QStringLiteral("Id_OutraParte"), daLista("Descricao"));
    m_linhas->addLookupField(QStringLiteral("CPF_CNPJ"), ColumnType::Text, QStringLiteral("Id_OutraParte"), daLista("Codigo"))
        .setDisplayLabel(QStringLiteral("CPF / CNPJ"));
    m_linhas->setKeyFields({QStringLiteral("Id")});
    // Id is left out of the insert, and RETURNING * hands back the stored row with the Id it was
    // given.
    m_linhas->setInsertSql(
        QStringLiteral("INSERT INTO %1 (Codigo_Comp, Id_OutraParte) VALUES (:Codigo_Comp, :Id_OutraParte) RETURNING *").arg(t));
    // The WHERE compares the values as they were read as well as the Id, so a row that someone
    // else has meanwhile moved to another party is not matched and not overwritten. The delete
    // below follows the same rule.
    m_linhas->setUpdateSql(QStringLiteral("UPDATE %1 SET Codigo_Comp = :Codigo_Comp, Id_OutraParte = :Id_OutraParte "
                                          "WHERE Codigo_Comp = :old_Codigo_Comp AND Id_OutraParte = :old_Id_OutraParte "
                                          "AND Id = :old_Id")
                               .arg(t));
    m_linhas->setDeleteSql(QStringLiteral("DELETE FROM %1 WHERE Codigo_Comp = :old_Codigo_Comp "
                                          "AND Id_OutraParte = :old_Id_OutraParte AND Id = :old_Id")
                               .arg(t));
    m_linhas->setAutoEdit(false);
    core::DefineChaveGravacao(*m_linhas, QStringLiteral("Id"));
    // The key is read from m_pasta at each insert, not when the hook is set, so new rows belong to
    // the folder of the latest prepara.
    m_linhas->onNewRecord = [this](db::RecordSet& rs) { rs.setValue(QStringLiteral("Codigo_Comp"), m_pasta); };
    // The memo is written with the row, so both stand or fall together.
    m_linhas->afterWrite = [this](db::RecordSet& rs) { reescreveMemo(rs); };
    m_linhas->afterDelete = [this](db::RecordSet& rs) { reescreveMemo(rs); };
    if (!tipo.outraParte) {
        // Every post of a lawyer row needs its party.
        m_linhas->beforePost = [this](db::RecordSet&) {
            if (!semParte()) return;
            ui::warning(QStringLiteral("Favor selecionar o registro antes de salvar!"));
            // The exception is what stops the post; returning from the hook lets it go on.
            // btnGravarClick makes the same check, and this one also covers posts that do not come
            // from that button.
            throw ui::Abort();
        };
    }

    auto* principal = new QVBoxLayout(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->verticalHeader()->hide();
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList colunas{QStringLiteral("Nome")};
    if (tipo.outraParte) colunas << QStringLiteral("CPF_CNPJ");
    db::bindView(m_grade, m_linhas, colunas);
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    principal->addWidget(m_grade, 1);

    auto* linhaParte = new QHBoxLayout;
    auto* rotulo = new QLabel(tipo.outraParte ? QStringLiteral("Outra Parte:") : QStringLiteral("Advogado:"), this);
    linhaParte->addWidget(rotulo);
    m_parte = new QComboBox(this);
    m_parte->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // Without a list the combo stays unbound and empty, but the dialog can still be built.
    if (m_lista)
        db::bindLookupCombo(m_parte, m_linhas, QStringLiteral("Id_OutraParte"), m_lista, QStringLiteral("I_Cod"),
                            QStringLiteral("Descricao"));
    rotulo->setBuddy(m_parte);
    linhaParte->addWidget(m_parte, 1);
    if (tipo.outraParte) {
        m_seletor = botao(this, "SpeedButton1", QStringLiteral("..."));
        m_seletor->setToolTip(QStringLiteral("Pesquisar Outra Parte"));
        m_seletor->setFixedWidth(28);
        linhaParte->addWidget(m_seletor);
        ui::conecta(m_seletor, &QPushButton::clicked, this, [this] { btnOutraParteClick(); });
    }
    principal->addLayout(linhaParte);

    auto* botoes = new QHBoxLayout;
    m_inserir = botao(this, "btnInserir", QStringLiteral("Inserir"));
    m_editar = botao(this, "btnEditar", QStringLiteral("Editar"));
    m_gravar = botao(this, "btnGravar", QStringLiteral("Gravar"));
    m_cancelar = botao(this, "btnCancelar", QStringLiteral("Cancelar"));
    m_apagar = botao(this, "btnApagar", QStringLiteral("Apagar"));
    botoes->addStretch();
    for (QPushButton* b : {m_inserir, m_editar, m_gravar, m_cancelar, m_apagar}) botoes->addWidget(b);
    principal->addLayout(botoes);

    ui::conecta(m_inserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(m_editar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(m_gravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(m_cancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(m_apagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    connect(m_linhas, &db::RecordSet::stateChanged, this, [this] { ajustaBotoes(); });
    // No state change has happened yet, so the first setting is made by hand: the rows are closed
    // and all the editing controls start disabled.
    ajustaBotoes();
    ui_common::AplicaRegrasTela(this);
}

// Matters when the dialog is destroyed without passing through done, which closes the list itself
// and clears m_abriuLista.
TelaPartesPasta::~TelaPartesPasta()
{
    // The shared list outlives the dialog: leave it as it was found.
    if (m_abriuLista && m_lista) m_lista->close();
}

// May be called again for another folder. The rows are closed first so that they are read anew
// with the new key, and m_abriuLista keeps its value from an earlier call when the list is already
// open.
void TelaPartesPasta::prepara(const QString& pasta)
{
    m_pasta = pasta;
    // The list is opened before the rows because the name and taxpayer columns answer null while
    // it is closed.
    if (m_lista && !m_lista->isActive()) {
        m_lista->open();
        m_abriuLista = true;
    }
    m_linhas->close();
    m_linhas->setParam(QStringLiteral("pasta"), pasta);
    m_linhas->open();
    ajustaBotoes();
}

// There are three cases: with the rows closed everything is disabled; while browsing, insert, edit
// and delete are enabled; while editing, save, cancel and the party choice are. No two groups are
// enabled together.
void TelaPartesPasta::ajustaBotoes()
{
    const bool aberto = m_linhas->isActive();
    const bool editando = aberto && m_linhas->isEditing();
    const bool navegando = aberto && !editando;
    for (QWidget* w : {static_cast<QWidget*>(m_inserir), static_cast<QWidget*>(m_editar), static_cast<QWidget*>(m_apagar)})
        w->setEnabled(navegando);
    // The casts give the braced list one element type, since it mixes buttons with a combo box.
    for (QWidget* w : {static_cast<QWidget*>(m_gravar), static_cast<QWidget*>(m_cancelar), static_cast<QWidget*>(m_parte)})
        w->setEnabled(editando);
    if (m_seletor) m_seletor->setEnabled(editando);
}

bool TelaPartesPasta::semParte() const
{
    const QVariant id = m_linhas->value(QStringLiteral("Id_OutraParte"));
    return id.isNull() || id.toString().trimmed().isEmpty();
}

void TelaPartesPasta::btnInserirClick()
{
    // The handlers are public and can be called without a click, so they test the state themselves
    // and do not rely on the disabled buttons.
    if (!m_linhas->isActive() || m_linhas->isEditing()) return;
    m_linhas->append();
    m_parte->setFocus();
}

void TelaPartesPasta::btnEditarClick()
{
    if (!m_linhas->isActive() || m_linhas->isEditing() || m_linhas->isEmpty()) return;
    // A null Id converts to 0, so a row that has no database key yet is refused here too.
    if (m_tipo.outraParte && m_linhas->value(QStringLiteral("Id")).toInt() <= 0) {
        ui::warning(QStringLiteral("Selecione a outra parte a ser alterada."));
        return;
    }
    m_linhas->edit();
    m_parte->setFocus();
}

void TelaPartesPasta::btnGravarClick()
{
    if (!m_linhas->isEditing()) return;
    if (semParte()) {
        ui::warning(QStringLiteral("Favor selecionar o registro antes de salvar!"));
        return;
    }
    const db::Field& parte = m_linhas->fieldByName(QStringLiteral("Id_OutraParte"));
    // The lookup is made only for a changed party. Editing the row of party 7 and saving it still
    // as 7 would otherwise find that very row and refuse the save; changing 7 to 9 asks about 9.
    if (!db::sameValue(parte.value(), parte.oldValue())) {
        // A failed check (nullopt, its error already shown) stops the save
        // too: the row could otherwise be listed twice.
        const std::optional<bool> existe = ExisteOutraParteNaPasta(m_tipo.tabela, m_pasta, parte.value().toInt());
        // Returns without cancelling, so the row stays in editing and the user can choose another
        // party.
        if (!existe || *existe) return;
    }
    core::GravaDataSet(*m_linhas, m_tipo.tabela);
}

void TelaPartesPasta::btnCancelarClick()
{
    if (m_linhas->isEditing()) m_linhas->cancel();
}

// The refusals come before the question, so the user is not asked to confirm a delete that these
// checks would stop.
void TelaPartesPasta::btnApagarClick()
{
    if (!m_linhas->isActive() || m_linhas->isEditing() || m_linhas->isEmpty()) return;
    db::Database db = m_linhas->database();
    if (m_tipo.outraParte && core::OutraParteTemObjeto(db, m_pasta, m_linhas->value(QStringLiteral("Id")).toInt())) {
        ui::warning(QStringLiteral("O registro selecionado está vinculado com um objeto da pasta."));
        return;
    }
    if (!m_grade->selectionModel() || m_grade->selectionModel()->selectedRows().isEmpty()) {
        ui::warning(m_tipo.semSelecaoApagar);
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente apagar este registro?"))) return;
    // A refused delete may have taken the row off the list already.
    if (!core::ApagaDataSet(*m_linhas)) m_linhas->refresh();
}

void TelaPartesPasta::btnOutraParteClick()
{
    if (!m_linhas->isEditing() || !m_lista) return;
    // The picker answers the party's code, while the row stores I_Cod, hence the lookup that
    // follows. An empty answer, or a code the list does not hold, leaves the current choice as it
    // was.
    const QString codigo = ui_common::escolheCodigo(QStringLiteral("IniciaOutraParte"), QString());
    if (codigo.isEmpty()) return;
    const QVariant id = m_lista->lookup(QStringLiteral("Codigo"), {codigo}, QStringLiteral("I_Cod"));
    if (id.isValid() && !id.isNull()) m_linhas->setValue(QStringLiteral("Id_OutraParte"), id);
}

// Accepting, rejecting and closing a QDialog all end here, so this is the one place for the
// cleanup. A pending edit is cancelled, not saved, and prepara has to run again before the dialog
// is reused.
void TelaPartesPasta::done(int r)
{
    if (m_linhas->isActive()) {
        if (m_linhas->isEditing()) m_linhas->cancel();
        m_linhas->close();
    }
    if (m_abriuLista && m_lista) {
        m_lista->close();
        m_abriuLista = false;
    }
    QDialog::done(r);
}

QVariant TelaPartesPasta::textoMemo(db::Database& db, const QString& tabela, const QString& pasta)
{
    // Lawyers are looked up in Rirod_Outra_Parte as well. The inner join leaves out a row whose
    // party is not there, and ordering by P.Id keeps the names in the order of the grid.
    db::Query q = db.select(QStringLiteral("SELECT O.Descricao, O.Codigo FROM %1 P "
                                           "INNER JOIN Rirod_Outra_Parte O ON O.I_Cod = P.Id_OutraParte "
                                           "WHERE P.Codigo_Comp = :pasta ORDER BY P.Id")
                                .arg(tabela),
                            {{QStringLiteral("pasta"), pasta}});
    QStringList partes;
    while (q.next()) {
        QString parte = q.text(QStringLiteral("Descricao")).trimmed();
        const QString codigo = q.text(QStringLiteral("Codigo"));
        if (!codigo.trimmed().isEmpty()) {
            const QString cpf = core::FormataCPFCNPJFixo(codigo, true).trimmed();
            // The blank is added only with a number, so a party without one leaves no trailing
            // space: "Ana " without a number and "Beto" with number N give "Ana, Beto N".
            if (!cpf.isEmpty()) parte += QLatin1Char(' ') + cpf;
        }
        partes << parte;
    }
    // After the last row is deleted this null is what reescreveMemo writes, so the memo column
    // becomes NULL and not an empty text.
    return partes.isEmpty() ? QVariant() : QVariant(partes.join(QStringLiteral(", ")));
}

db::RecordSet* TelaPartesPasta::listaDoModulo(const QString& nome)
{
    core::DadosPastas* dados = core::service<core::DadosPastas>();
    return dados ? dados->dataset(nome) : nullptr;
}

// Rebuilds the whole text after each change, so nothing has to be patched in the old memo. It uses
// the record set's own connection, so the SELECT sees the row just written or deleted before the
// commit.
void TelaPartesPasta::reescreveMemo(db::RecordSet& rs)
{
    db::Database db = rs.database();
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET %1 = :texto WHERE Codigo_Comp = :pasta").arg(m_tipo.colunaMemo),
            {{QStringLiteral("texto"), textoMemo(db, m_tipo.tabela, m_pasta)}, {QStringLiteral("pasta"), m_pasta}});
}

namespace {

// A blank entry gives a dialog that is not prepared yet, and the opener calls prepara. An entry
// with a folder code gives one already filled, and an entry without a code gives nullptr before
// anything is created.
template <class Tela>
QWidget* criaTela(QWidget* parent, const ui_common::ScreenRequest& r)
{
    const bool semEntrada = r.entry.trimmed().isEmpty();
    const QString pasta = r.argument();
    if (!semEntrada && pasta.isEmpty()) return nullptr;
    auto* tela = new Tela(parent);
    ui_common::DesabilitaMinimizar(tela);
    if (!semEntrada) tela->prepara(pasta);
    return tela;
}

} // namespace

// Has to run before either dialog can be opened by name. The registered names are not the dialogs'
// object names: "TfrmAdvOutraParte" opens the dialog whose objectName is "frmAdvOutraParte".
void registraTelasPartesPasta()
{
    // Entry "inicia(folder code)"; the caller shows the dialog modally and
    // reads the folder again afterwards.
    ui_common::registerScreen(QStringLiteral("TfrmOutraParte_Pasta"), criaTela<TfrmOutraParte_Pasta>);
    ui_common::registerScreen(QStringLiteral("TfrmAdvOutraParte"), criaTela<TfrmAdvOutraParte>);
}

} // namespace lavrix::folders
