/*
 * Loads a folder's co-litigants and the status lists, and gives the derived screens their shared
 * columns, buttons and closing step. The constructor creates the four lists, the derived
 * constructor adds fields and buttons, and abreListas opens the lists once the folder is known.
 * lista() picks the list that the buttons and combos act on, while acertaLitisPasta looks at both
 * row lists. Accepting or rejecting the dialog passes through done, which drops an open edit,
 * corrects the folder's flag and closes the lists.
 */
#include "folders_quick/parties/telalitisconsortes.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "folders_quick/parties/regraslitis.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ui_common::botao;
using ui_common::criaNavegador;
using ui_common::BotoesRegistro;

namespace {

db::RecordSet* novaLista(QObject* dono, const char* nome, const QString& sql)
{
    auto* rs = new db::RecordSet(core::database(), sql, dono);
    rs->setObjectName(QString::fromLatin1(nome));
    return rs;
}

} // namespace

// When neither the argument nor the parent gives a folder record, m_registro stays null and the
// steps that write to the folder are skipped. lista() is still pure virtual while this constructor
// runs, so whatever needs it waits for the derived constructor or abreListas.
TelaLitisconsortes::TelaLitisconsortes(core::RegistroPasta* registro, QWidget* parent)
    : QDialog(parent), m_registro(registro ? registro : dynamic_cast<core::RegistroPasta*>(parent))
{
    qryLitis = novaLista(this, "qryLitis", QStringLiteral("SELECT * FROM Rirod_Litis WHERE Codigo_Comp = :pasta ORDER BY L_Id"));
    qryLitisAux = novaLista(this, "qryLitisAux",
                        QStringLiteral("SELECT * FROM Rirod_Litis_NaoCliente WHERE Codigo_Comp = :pasta ORDER BY LNC_Id"));
    qryStatus = novaLista(this, "qryStatus", QStringLiteral("SELECT codigo, nome FROM rirod_status_litis WHERE Tipo = 0 ORDER BY nome"));
    qryPosicionamento = novaLista(this, "qryPosicionamento",
                              QStringLiteral("SELECT codigo, nome FROM rirod_status_litis WHERE Tipo = 1 ORDER BY nome"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
}

// Needs montaBotoes to have run, because ajustaBotoes uses the button pointers, which have no
// initial value.
void TelaLitisconsortes::abreListas(const QString& cliente, const QString& pasta)
{
    m_cliente = cliente;
    m_pasta = pasta;
    // The lookup lists first, then the folder's rows.
    qryStatus->open();
    qryPosicionamento->open();
    // Both row lists are loaded whichever one the screen edits, since the Litis flag depends on
    // the two together.
    for (db::RecordSet* rs : {qryLitis, qryLitisAux}) {
        rs->close();
        rs->setParam(QStringLiteral("pasta"), pasta);
        rs->open();
    }
    // The buttons follow the list from here on: both a change of its state and a reload of its
    // rows run the rule again.
    connect(&lista(), &db::RecordSet::stateChanged, this, [this] { ajustaBotoes(); });
    connect(&lista(), &db::RecordSet::rowsReset, this, [this] { ajustaBotoes(); });
    ajustaBotoes();
}

void TelaLitisconsortes::montaBotoes(QVBoxLayout* coluna)
{
    BtnOk = botao(this, "BtnOk", QStringLiteral("&OK"));
    BtnGravar = botao(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancela = botao(this, "BtnCancela", QStringLiteral("&Cancela"));
    BtnInserir = botao(this, "BtnInserir", QStringLiteral("&Inserir"));
    BtnApagar = botao(this, "BtnApagar", QStringLiteral("&Apagar"));
    for (QPushButton* b : {BtnOk, BtnGravar, BtnCancela, BtnInserir, BtnApagar}) coluna->addWidget(b);
    m_navegador = criaNavegador(this, &lista());
    coluna->addWidget(m_navegador);
}

// Each code field stays hidden and a lookup field shows its name, found in the lists already
// loaded by abreListas instead of by a join in the row query.
void TelaLitisconsortes::defineCamposStatus(db::RecordSet& q)
{
    q.addField(QStringLiteral("codigo_status"), db::ColumnType::Integer).setVisible(false);
    q.addLookupField(QStringLiteral("Status"), db::ColumnType::Text, QStringLiteral("codigo_status"),
                     [this](const QVariant& c) -> QVariant { return nomeStatus(c); });
    q.addField(QStringLiteral("Codigo_Posicionamento"), db::ColumnType::Integer).setVisible(false);
    q.addLookupField(QStringLiteral("Posicionamento"), db::ColumnType::Text, QStringLiteral("Codigo_Posicionamento"),
                     [this](const QVariant& c) -> QVariant {
                         return c.isNull() ? QVariant()
                                           : qryPosicionamento->lookup(QStringLiteral("codigo"), {c}, QStringLiteral("nome"));
                     });
}

void TelaLitisconsortes::poeStatusPosicionamento(QFormLayout* form)
{
    auto* cbStatus = new QComboBox(this);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    db::bindLookupCombo(cbStatus, &lista(), QStringLiteral("codigo_status"), qryStatus, QStringLiteral("codigo"),
                        QStringLiteral("nome"));
    form->addRow(QStringLiteral("Status"), cbStatus);
    auto* cbPosicionamento = new QComboBox(this);
    cbPosicionamento->setObjectName(QStringLiteral("cbPosicionamento"));
    db::bindLookupCombo(cbPosicionamento, &lista(), QStringLiteral("Codigo_Posicionamento"), qryPosicionamento,
                        QStringLiteral("codigo"), QStringLiteral("nome"));
    form->addRow(QStringLiteral("Posicionamento"), cbPosicionamento);
}

void TelaLitisconsortes::ajustaBotoes()
{
    BotoesRegistro b;
    b.ok = BtnOk;
    b.gravar = BtnGravar;
    b.cancela = BtnCancela;
    b.apagar = BtnApagar;
    b.navegador = m_navegador;
    b.grade = DBGrid1;
    ui_common::ajustaBotoes(lista(), b);
    // Insertion is not part of BotoesRegistro here, so its rule stands apart: the list must be
    // open and no other row in edit.
    BtnInserir->setEnabled(lista().isActive() && !lista().isEditing());
}

core::RegistroPasta* TelaLitisconsortes::registro() const { return m_registro; }

// When this parameter is on, the screens leave the folder's Litis flag alone, and TForm_Litis does
// not rebuild the other-side text.
bool TelaLitisconsortes::atualizaLitisPasta() const
{
    return core::datamGer().LeParametroLogico(QStringLiteral("AtualizaLitisPasta"));
}

QString TelaLitisconsortes::nomeStatus(const QVariant& codigo) const
{
    if (codigo.isNull()) return {};
    return qryStatus->lookup(QStringLiteral("codigo"), {codigo}, QStringLiteral("nome")).toString();
}

// Without a folder record the answer is the same as for a folder with no pole chosen.
std::optional<int> TelaLitisconsortes::polo() const
{
    return m_registro ? poloDaPasta(m_registro->campo(QStringLiteral("polo"))) : std::nullopt;
}

void TelaLitisconsortes::acertaLitisPasta()
{
    if (!m_registro || atualizaLitisPasta()) return;
    const bool tem = qryLitis->recordCount() > 0 || qryLitisAux->recordCount() > 0;
    // Writes only on a mismatch: Litis 0 with one stored row becomes 1, Litis 1 with both lists
    // empty becomes 0, and Litis 1 with rows leaves the folder untouched.
    if ((m_registro->campo(QStringLiteral("Litis")).toInt() != 0) == tem) return;
    // Read before edita(), which puts the record in edit. A record already being edited keeps the
    // new flag among its pending changes; otherwise the edit opened here is also saved here.
    const bool jaEditando = m_registro->emEdicao();
    m_registro->edita();
    m_registro->defineCampo(QStringLiteral("Litis"), tem ? 1 : 0);
    if (!jaEditando) m_registro->grava(false);
}

void TelaLitisconsortes::done(int r)
{
    if (!m_fechado) {
        // Set before the work starts, so a further call to done goes straight to QDialog::done.
        m_fechado = true;
        ui::executa(this, [this] {
            // An unsaved row is dropped before the flag is worked out, and the lists are closed
            // only afterwards because acertaLitisPasta counts their rows.
            if (lista().isEditing()) lista().cancel();
            acertaLitisPasta();
        });
        for (db::RecordSet* rs : {qryLitis, qryLitisAux, qryStatus, qryPosicionamento}) rs->close();
    }
    QDialog::done(r);
}

} // namespace lavrix::folders_quick
