/*
 * Edits a record set borrowed from the data module through a grid and three fields that share its
 * current row. The buttons move the cursor, start or cancel an edit, or save and delete through
 * the core routines. State changes come back through stateChanged to estado(), which decides which
 * buttons are enabled. Since the record set does not belong to the dialog, an edit still pending
 * at the end is cancelled by the destructor.
 */
#include "registries/screens/tform_feriado.h"

#include "registries/screens/coderegistryscreen.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

TForm_Feriado::TForm_Feriado(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Feriado"));
    setWindowTitle(QStringLiteral("Lista de Feriados"));
    resize(460, 480);
    // The pointer is borrowed: the dialog never deletes the record set. It is closed before the
    // connection is set, so that open() reads the rows afresh through that connection.
    Tferiado = core::datamGer().lookup(QStringLiteral("Tferiado"));
    // The list is read again on the program's connection when the window opens.
    Tferiado->close();
    Tferiado->setDatabase(core::database());
    Tferiado->open();
    auto* raiz = new QVBoxLayout(this);
    auto* nav = new QHBoxLayout;
    btnPrimeiro = criaBotao(this, QStringLiteral("btnPrimeiro"), QStringLiteral("|<"));
    btnAnterior = criaBotao(this, QStringLiteral("btnAnterior"), QStringLiteral("<"));
    btnProximo = criaBotao(this, QStringLiteral("btnProximo"), QStringLiteral(">"));
    btnUltimo = criaBotao(this, QStringLiteral("btnUltimo"), QStringLiteral(">|"));
    btnAtualizar = criaBotao(this, QStringLiteral("btnAtualizar"), QStringLiteral("Atualizar"));
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnAtualizar}) nav->addWidget(b);
    nav->addStretch(1);
    raiz->addLayout(nav);
    gridFeriados = new QTableView(this);
    gridFeriados->setObjectName(QStringLiteral("gridFeriados"));
    db::bindView(gridFeriados, Tferiado, {QStringLiteral("Dia"), QStringLiteral("Mes"), QStringLiteral("Descricao")});
    gridFeriados->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(gridFeriados, 1);
    auto* campos = new QGridLayout;
    // Builds one labelled field bound by field name, with the label in row 0 and the edit in row 1
    // of the given column; col 2 puts them at (0,2) and (1,2). The fields and the grid share
    // Tferiado, so they show the row selected in the grid.
    auto campo = [&](const QString& nome, const QString& rotulo, const QString& f, int col) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        db::bindEdit(e, Tferiado, f);
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(e);
        campos->addWidget(l, 0, col);
        campos->addWidget(e, 1, col);
        return e;
    };
    edtDia = campo(QStringLiteral("edtDia"), QStringLiteral("Dia"), QStringLiteral("Dia"), 0);
    edtMes = campo(QStringLiteral("edtMes"), QStringLiteral("Mes"), QStringLiteral("Mes"), 1);
    edtDescricao = campo(QStringLiteral("edtDescricao"), QStringLiteral("Descricao"), QStringLiteral("Descricao"), 2);
    edtDescricao->setMaxLength(25);
    campos->setColumnStretch(2, 1);
    raiz->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    btnInserir = criaBotao(this, QStringLiteral("btnInserir"), QStringLiteral("&Inserir"));
    btnGravar = criaBotao(this, QStringLiteral("btnGravar"), QStringLiteral("&Gravar"));
    btnCancela = criaBotao(this, QStringLiteral("btnCancela"), QStringLiteral("&Cancela"));
    btnApagar = criaBotao(this, QStringLiteral("btnApagar"), QStringLiteral("&Apagar"));
    btnOK = criaBotao(this, QStringLiteral("btnOK"), QStringLiteral("&OK"));
    for (QPushButton* b : {btnInserir, btnGravar, btnCancela, btnApagar}) botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    raiz->addLayout(botoes);

    ui::conecta(btnPrimeiro, &QPushButton::clicked, this, [this] { Tferiado->first(); });
    ui::conecta(btnAnterior, &QPushButton::clicked, this, [this] { Tferiado->prior(); });
    ui::conecta(btnProximo, &QPushButton::clicked, this, [this] { Tferiado->next(); });
    ui::conecta(btnUltimo, &QPushButton::clicked, this, [this] { Tferiado->last(); });
    ui::conecta(btnAtualizar, &QPushButton::clicked, this, [this] { Tferiado->refresh(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] {
        Tferiado->append();
        edtDia->setFocus();
    });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] {
        if (!Tferiado->isEditing()) return;
        core::GravaDataSet(*Tferiado, QStringLiteral("Rirod_Feriados"));
        // Reopening rereads the list from the database, so the grid shows the rows as stored.
        Tferiado->close();
        Tferiado->open();
    });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] {
        // OK also saves an edit still pending. If the save throws, accept() is not reached and the
        // dialog stays open.
        if (Tferiado->isEditing()) core::GravaDataSet(*Tferiado, QStringLiteral("Rirod_Feriados"));
        accept();
    });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] {
        if (Tferiado->isEditing()) Tferiado->cancel();
    });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] {
        // The empty check comes first, so the question is asked only when there is a row to
        // delete.
        if (Tferiado->isEmpty() || !ui::confirm(QStringLiteral("Apagar este registro?"))) return;
        core::ApagaDataSet(*Tferiado);
    });
    // The record set was opened before this connection existed, so estado() is called once by hand
    // below. With this as context, the connection ends with the dialog although the record set
    // lives on.
    connect(Tferiado, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    ui_common::AplicaRegrasTela(this);
}

TForm_Feriado::~TForm_Feriado()
{
    // An unfinished edit must not stay behind in the shared record set. A state change raised by
    // this cancel can still reach estado(), which works because the child buttons are destroyed
    // later, by the base class destructor.
    if (Tferiado && Tferiado->isEditing()) Tferiado->cancel();
}

void TForm_Feriado::inicia() { ui_common::DesabilitaMinimizar(this); }

void TForm_Feriado::estado()
{
    const bool editando = Tferiado->isEditing();
    // Deleting needs Browse, while inserting and moving need only that no edit is pending. In a
    // state that is neither, such as a closed set, Apagar is disabled and Inserir stays enabled.
    const bool navega = Tferiado->state() == db::DataSetState::Browse;
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnApagar->setEnabled(navega);
    btnInserir->setEnabled(!editando);
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnAtualizar}) b->setEnabled(!editando);
}

} // namespace lavrix::registries
