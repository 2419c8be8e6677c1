/*
 * Shows the valid notes of one taxpayer number in a modal dialog and lets an entitled user take
 * one out of force. Abre stores the number and the area places, abreLista turns them into note
 * numbers and a query, and the dialog runs only if rows came back. Grid, memo and button state all
 * depend on the same record set, qryRestric. A deactivation rereads the note through a second
 * record set, saves it and calls abreLista again, which relies on the arguments stored by Abre.
 */
#include "registries/screens/tform_restrpop.h"

#include "core/access/access.h"
#include "core/clock.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/acesso.h"
#include "ui_common/regrastela.h"
#include "ui_common/restricoescliente.h"
#include "ui_common/tform_obsger.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;

// An unknown letter or a null gives an empty text, so the note still appears in the grid, with a
// blank severity.
QString severidade(const QString& restricao)
{
    if (restricao == QLatin1String("I")) return s("Informação");
    if (restricao == QLatin1String("R")) return s("Restrição");
    if (restricao == QLatin1String("B")) return s("BLOQUEIO");
    return {};
}

} // namespace

bool podeDesativarNota(const QString& desativar, const QString& usuarioNota, const QString& status)
{
    if (desativar == QLatin1String("T")) return true;
    // The comparison is exact, case included: a note of user "ab1" is not matched by the session
    // code "AB1".
    if (desativar == QLatin1String("U")) return usuarioNota == core::session().userCode;
    if (desativar == QLatin1String("A")) return ui_common::acessoPermitido(status, false);
    return false;
}

TForm_RestrPOP::TForm_RestrPOP(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_RestrPOP"));
    setWindowTitle(s("Informações"));
    resize(560, 420);

    qryRestric = new db::RecordSet(this);
    qryRestric->setDatabase(core::database());
    qryRestric->setUpdateTable(s("Rirod_Restric"), {s("Numero")});
    // Computed from Restricao, so the select in abreLista has to keep returning that column.
    qryRestric->addCalculatedField(s("Severidade"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return severidade(r.value(s("Restricao")).toString());
    });

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);
    auto* faixa = new QWidget(this);
    faixa->setObjectName(s("pnlTopo"));
    faixa->setAutoFillBackground(true);
    QPalette pal = faixa->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x00, 0x00));
    pal.setColor(QPalette::WindowText, Qt::white);
    faixa->setPalette(pal);
    auto* lf = new QVBoxLayout(faixa);
    auto* atencao = new QLabel(s("ATENÇÃO!"), faixa);
    atencao->setObjectName(s("lblAtencao"));
    QFont f = atencao->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    atencao->setFont(f);
    auto* existem = new QLabel(s("Existem Informações para este CPF/CNPJ"), faixa);
    existem->setObjectName(s("lblExistem"));
    QFont f2 = existem->font();
    f2.setBold(true);
    existem->setFont(f2);
    for (QLabel* l : {atencao, existem}) {
        l->setAlignment(Qt::AlignCenter);
        lf->addWidget(l);
    }
    raiz->addWidget(faixa);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 0, 8, 0);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    corpo->addWidget(DBGrid1, 1);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(s("DBMemo1"));
    DBMemo1->setReadOnly(true);
    corpo->addWidget(DBMemo1, 1);
    auto* botoes = new QHBoxLayout;
    BtnDesativar = criaBotao(this, s("BtnDesativar"), s("&Desativar"));
    BtnOk = criaBotao(this, s("BtnOk"), s("&OK"));
    botoes->addWidget(BtnDesativar);
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    corpo->addLayout(botoes);
    raiz->addLayout(corpo, 1);

    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { accept(); });
    ui::conecta(BtnDesativar, &QPushButton::clicked, this, [this] { BtnDesativarClick(); });
    // Comes last, when the widgets and their object names exist.
    ui_common::AplicaRegrasTela(this);
}

bool TForm_RestrPOP::Abre(const QString& cpf, const QStringList& areas)
{
    m_cpf = cpf;
    m_areas.clear();
    // Builds exactly nine places whatever the caller sends. For example {"A", "", "C"} becomes
    // "A", "semacesso", "C" and six more "semacesso"; value(i) answers an empty string past the
    // end of the list, and a tenth entry is ignored.
    for (int i = 0; i < 9; ++i) {
        const QString a = areas.value(i);
        m_areas << (a.isEmpty() ? s("semacesso") : a);
    }
    abreLista();
    // Leaving before exec() means that a client without notes sees no window at all.
    if (qryRestric->isEmpty()) return false;
    exec();
    return true;
}

// Rebuilds the query on each call. restricoesValidas decides which notes qualify, and the select
// only fetches those rows by number, so a note that has just been deactivated drops out on the
// reload.
void TForm_RestrPOP::abreLista()
{
    const QList<int> numeros = ui_common::restricoesValidas(core::database(), m_cpf, m_areas);
    QStringList marcas;
    db::Params valores;
    // One named parameter per note: the numbers 12 and 40 give the markers :n0 and :n1, with n0 =
    // 12 and n1 = 40, and the text IN (:n0,:n1).
    for (int i = 0; i < numeros.size(); ++i) {
        marcas << s(":n%1").arg(i);
        valores.insert(s("n%1").arg(i), numeros.at(i));
    }
    qryRestric->close();
    // The count of markers can differ from the previous call, so old parameters are dropped; going
    // from three notes to two would otherwise leave n2 behind.
    qryRestric->clearParams();
    // IN () with nothing inside is not valid SQL, so an empty list selects with 1 = 0. The query
    // still opens with its columns, which the labels and bindings below need.
    qryRestric->setSql(s("SELECT Numero, Usuario, Restricao, Status, Valida, TExto, CPF, Desativar FROM Rirod_Restric "
                         "WHERE ")
                       + (numeros.isEmpty() ? s("1 = 0") : s("Numero IN (") + marcas.join(QLatin1Char(',')) + s(")"))
                       + s(" ORDER BY Numero"));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) qryRestric->setParam(it.key(), it.value());
    qryRestric->open();
    qryRestric->fieldByName(s("Numero")).setDisplayLabel(s("Número"));
    qryRestric->fieldByName(s("Usuario")).setDisplayLabel(s("Responsável"));
    qryRestric->fieldByName(s("Severidade")).setDisplayLabel(s("Severidade"));
    qryRestric->fieldByName(s("TExto")).setMemo(true);
    // Only the first call binds the views; later calls reopen the same record set, which they are
    // already attached to.
    if (!DBGrid1->model()) {
        db::bindView(DBGrid1, qryRestric, {s("Numero"), s("Usuario"), s("Severidade")});
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
        db::bindMemo(DBMemo1, qryRestric, s("TExto"));
    }
    BtnDesativar->setEnabled(!qryRestric->isEmpty());
}

// Confirms first, then checks the right to deactivate, so a user without that right sees the
// question before the refusal.
void TForm_RestrPOP::BtnDesativarClick()
{
    if (qryRestric->isEmpty()) return;
    if (!ui::confirm(s("ATENÇÃO!!!! Só desative esta Informação/Restrição se tiver certeza que não é mais válida. "
                       "Confirma?")))
        return;
    // Only the number is carried over from the grid row; text and validity come from the fresh
    // read below.
    const int numero = qryRestric->value(s("Numero")).toInt();
    if (!podeDesativarNota(qryRestric->value(s("Desativar")).toString(), qryRestric->value(s("Usuario")).toString(),
                           qryRestric->value(s("Status")).toString())) {
        ui::error(s("Usuário não tem permissão para desativar. Peça ao responsavel por esta que a desative."));
        return;
    }
    // The note as it is now, only while still in force.
    db::RecordSet nota(core::database(),
                       s("SELECT Numero, TExto, Valida FROM Rirod_Restric WHERE Numero = :n AND Valida = 1"));
    nota.setUpdateTable(s("Rirod_Restric"), {s("Numero")});
    nota.setParam(s("n"), numero);
    nota.open();
    // Empty when the note went out of force while this window was open. No remark is asked for and
    // nothing is written; the reload then removes the row.
    if (!nota.isEmpty()) {
        const QString digitado = ui_common::observacaoDigitada(this);
        nota.edit();
        nota.setValue(s("TExto"), ui_common::acrescentaLinha(nota.value(s("TExto")).toString(),
                                                             ui_common::TipoLinha::Desativacao,
                                                             core::systemClock().now(), core::session().userCode,
                                                             digitado));
        // The row is kept, with the remark added to its text; only the flag ends the note. Both
        // changes go out in the same save.
        nota.setValue(s("Valida"), 0);
        core::GravaDataSet(nota, s("Rirod_Restric"), false);
    }
    abreLista();
}

// accept() and reject() both end in done(), so the query is closed whether the user presses OK,
// Escape or the window's close button.
void TForm_RestrPOP::done(int r)
{
    qryRestric->close();
    QDialog::done(r);
}

void PopupRestricaoCliente::abre(const QString& cliente, const QStringList& areas)
{
    if (cliente.isEmpty()) return;
    // Abre blocks until the dialog is closed, so the window is freed only after the user has
    // finished with it.
    auto tela = std::make_unique<TForm_RestrPOP>(QApplication::activeWindow());
    tela->Abre(cliente, areas);
}

} // namespace lavrix::registries
