/*
 * Edits the client co-litigants of one folder and carries the result over to the folder record.
 * The constructor sets up the columns, hooks and buttons; prepara must then supply the folder
 * before rows are added, because new rows take their folder code from m_pasta. Gravar and OK both
 * go through grava, which saves the row and, where the sector and the pole call for it, rebuilds
 * the other-side text. That text stays a pending change of the folder record, and the base class
 * sets the Litis flag on closing.
 */
#include "folders_quick/parties/tform_litis.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "folders/rules/diferencaspasta.h"
#include "folders_quick/parties/regraslitis.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ui_common::botao;
using ui_common::criaNavegador;
using ui_common::BotoesRegistro;
using ui_common::escolheCodigo;

using db::ColumnType;

TForm_Litis::TForm_Litis(QWidget* parent, core::RegistroPasta* registro) : TelaLitisconsortes(registro, parent)
{
    setObjectName(QStringLiteral("Form_Litis"));
    setWindowTitle(QStringLiteral("Clientes parte do LitisConsorte(s)"));
    resize(760, 420);

    db::RecordSet& q = *qryLitis;
    q.addField(QStringLiteral("L_Id"), ColumnType::Integer).setAutoIncrement().setVisible(false);
    q.addField(QStringLiteral("Codigo_Comp"), ColumnType::Text, 50).setVisible(false);
    q.addField(QStringLiteral("Cliente"), ColumnType::Text, 20).setVisible(false);
    // The grid shows the client's name under the label "Cliente" while the code column stays
    // hidden. The name comes from a query on Rirod_CliFor, which an empty code skips.
    q.addLookupField(QStringLiteral("NomeCliente"), ColumnType::Text, QStringLiteral("Cliente"), [](const QVariant& c) -> QVariant {
         if (c.toString().isEmpty()) return {};
         return core::database().scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"),
                                        {{QStringLiteral("c"), c}});
     }).setDisplayLabel(QStringLiteral("Cliente"));
    q.addField(QStringLiteral("Percentual"), ColumnType::Numeric).setVisible(false);
    defineCamposStatus(q);
    q.setUpdateTable(QStringLiteral("Rirod_Litis"), {QStringLiteral("L_Id")});
    core::DefineChaveGravacao(q, QStringLiteral("L_Id"));
    // The row list is filtered by Codigo_Comp, so a new row needs the folder's code to belong to
    // it.
    q.onNewRecord = [this](db::RecordSet& rs) { rs.setValue(QStringLiteral("Codigo_Comp"), m_pasta); };
    q.beforeEdit = [this](db::RecordSet& rs) { m_clienteEditado = rs.value(QStringLiteral("Cliente")).toString(); };
    q.beforePost = [this](db::RecordSet& rs) { antesGravar(rs); };

    auto* principal = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    db::bindView(DBGrid1, qryLitis);
    esquerda->addWidget(DBGrid1, 1);
    auto* form = new QFormLayout;
    auto* linhaCliente = new QHBoxLayout;
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    // The code is not typed: it changes through BtnCliente, which goes through the client
    // selector.
    edtCliente->setReadOnly(true);
    db::bindEdit(edtCliente, qryLitis, QStringLiteral("Cliente"));
    linhaCliente->addWidget(edtCliente, 1);
    QPushButton* BtnCliente = botao(this, "BtnCliente", QStringLiteral("Cliente"));
    linhaCliente->addWidget(BtnCliente);
    form->addRow(QStringLiteral("Cliente"), linhaCliente);
    poeStatusPosicionamento(form);
    esquerda->addLayout(form);
    principal->addLayout(esquerda, 1);

    auto* coluna = new QVBoxLayout;
    // Has to come before the connections below, since it creates BtnInserir, BtnGravar, BtnOk,
    // BtnCancela and BtnApagar.
    montaBotoes(coluna);
    QPushButton* BtnSair = botao(this, "BtnSair", QStringLiteral("Sai&r"));
    coluna->addWidget(BtnSair);
    coluna->addStretch();
    principal->addLayout(coluna);

    ui::conecta(BtnCliente, &QPushButton::clicked, this, [this] { BtnClienteClick(); });
    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnSair, &QPushButton::clicked, this, [this] { BtnSairClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TForm_Litis::prepara(const QString& cliente, const QString& pasta) { abreListas(cliente, pasta); }

int TForm_Litis::inicia(const QString& cliente, const QString& pasta)
{
    prepara(cliente, pasta);
    ui_common::DesabilitaMinimizar(this);
    return exec();
}

void TForm_Litis::BtnInserirClick()
{
    qryLitis->append();
    DBGrid1->setFocus();
}

void TForm_Litis::BtnClienteClick()
{
    // The chosen code can only be written to a row in edit, so a row that is merely being viewed
    // is put in edit before the selector opens.
    if (!qryLitis->isEditing()) qryLitis->edit();
    const QString atual = qryLitis->value(QStringLiteral("Cliente")).toString();
    const QString escolhido = escolheCodigo(QStringLiteral("Iniciacli"), atual, QStringLiteral("0"));
    // Choosing the same client again does not write the field.
    if (escolhido != atual) qryLitis->setValue(QStringLiteral("Cliente"), escolhido);
}

// Runs as the beforePost hook, so the question comes before the row is written. The client code is
// kept first because grava uses it to find the row again after saving. The search for other
// folders is made only in installations with the LitisConfereExistentes difference, and a refusal
// leaves through ui::Abort.
void TForm_Litis::antesGravar(db::RecordSet& rs)
{
    m_clienteEditado = rs.value(QStringLiteral("Cliente")).toString();
    if (!folders::TemDiferenca(core::datamGer().instalacao(), folders::DiferencaPasta::LitisConfereExistentes)) return;
    const QStringList pastas = pastasComLitisconsorteCliente(core::database(), m_cliente, m_clienteEditado);
    if (!pastas.isEmpty() && !ui::confirm(perguntaLitisconsorteExistente(pastas))) throw ui::Abort();
}

bool TForm_Litis::grava()
{
    // With no row in edit there is nothing to save, and the folder's text is not rebuilt either.
    if (!qryLitis->isEditing()) return true;
    // The row is saved before anything else because textoOutraParte builds the text from the
    // database and would otherwise miss it.
    core::GravaDataSet(*qryLitis, QStringLiteral("Rirod_Litis"));
    // Goes back to the saved client's row, so that the status read below is that row's and not
    // another's.
    qryLitis->locate(QStringLiteral("Cliente"), m_clienteEditado);
    if (atualizaLitisPasta() || !registro()) return true;
    const QString status = nomeStatus(qryLitis->value(QStringLiteral("codigo_status")));
    // Both conditions must hold. In a copying sector with pole 1, saving an "Autor" rebuilds the
    // text, while saving a "Réu" leaves it as it is.
    if (setorCopiaOutraParte(core::database(), registro()->campo(QStringLiteral("Setor")).toString())
        && doOutroLado(status, polo())) {
        // The folder record is put in edit but not saved here. If it is still in edit at closing,
        // acertaLitisPasta adds the flag to the same pending changes.
        registro()->edita();
        // The text is built anew from all the co-litigants on the other side, not extended by one
        // entry. With the other two options at false it uses Razao and keeps entries whose values
        // are empty.
        registro()->defineCampo(QStringLiteral("OutraParte"),
                                textoOutraParte(core::database(), m_pasta, polo(), FormaOutraParte{QStringLiteral("\r")}));
    }
    qryLitis->locate(QStringLiteral("Cliente"), m_clienteEditado);
    return true;
}

void TForm_Litis::BtnGravarClick() { grava(); }

void TForm_Litis::BtnOkClick()
{
    // Saving comes before accept() because accept() leads to done, which cancels a row still in
    // edit.
    grava();
    accept();
}

void TForm_Litis::BtnCancelaClick() { qryLitis->cancel(); }

void TForm_Litis::BtnSairClick()
{
    qryLitis->cancel();
    reject();
}

void TForm_Litis::BtnApagarClick()
{
    // Permission is checked first, then the user is asked, and the folder is touched only once the
    // deletion has gone through.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::LitisApagar))) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (!core::ApagaDataSet(*qryLitis)) return;
    // With AtualizaLitisPasta on, a folder record in edit still holds the co-litigation text from
    // before the deletion, so the stored text is read again into it. With the parameter off, the
    // Litis flag is settled on closing instead.
    if (atualizaLitisPasta() && registro() && registro()->emEdicao())
        registro()->defineCampo(QStringLiteral("litisconsorcio"), BuscaLitisconsorcioPasta(core::database(), m_pasta));
}

} // namespace lavrix::folders_quick
