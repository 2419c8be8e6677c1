/*
 * Keeps the list of a contract's documents and edits the selected one in the fields below the
 * grid. abre() sets the contract and loads the rows, mostra() copies one into the editors and
 * m_buffer, and lido() puts the two together again for Gravar(), which writes straight to the
 * database apart from the contract's own save. The sector code is checked by setorInvalido() when
 * the field is left, after a choice from the selector and again on saving. m_estado, shared with
 * the base class, decides which of the actions are accepted.
 */
#include "contracts/screens/abadocumentos.h"

#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/campodata.h"
#include "contracts/screens/tform_contratos.h"
#include "core/access/accesscodes.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

// The headings follow the order of textosLinha(). The end date and the file path have no column
// and are seen just in the editors.
AbaDocumentos::AbaDocumentos(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                        tabelaLinhas("cxGridDocumentos", {s("Tipo"), s("Início ou Data"), s("Usuário"), s("Descrição"),
                                                          s("Setor"), s("Descrição do Setor")}),
                        "Doc")
{
    cbTipo = nomeado(new QComboBox, "cbTipoDoc");
    cbTipo->addItems(tiposDocumentoContrato());
    edtDtInicio = nomeado(new CampoData, "edtDtInicioDoc");
    edtDtFim = nomeado(new CampoData, "edtDtFimDoc");
    edtPathDoc = nomeado(new QLineEdit, "edtPathDoc");
    edtPathDoc->setMaxLength(500);
    edtDescricao = nomeado(new QLineEdit, "edtDescricaoDoc");
    edtDescricao->setMaxLength(50);
    DBEdit158 = nomeado(new QLineEdit, "DBEdit158");
    DBEdit158->setMaxLength(10);
    lblDescricaoSetor = nomeado(new QLabel, "lblDescricaoSetor");
    btArquivo = nomeado(new QToolButton, "btArquivoDoc");
    btArquivo->setText(s("..."));
    btArquivo->setToolTip(s("Escolher o arquivo"));
    btAbrirArquivo = nomeado(new QPushButton(s("Abrir arquivo")), "btAbrirArquivo");
    SpeedButton73 = nomeado(new QToolButton, "SpeedButton73");
    SpeedButton73->setText(s("..."));
    SpeedButton73->setToolTip(s("Escolher o setor"));

    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(edtPathDoc, 1);
    arquivo->addWidget(btArquivo);
    arquivo->addWidget(btAbrirArquivo);
    auto* setor = new QHBoxLayout;
    setor->addWidget(DBEdit158);
    setor->addWidget(SpeedButton73);
    setor->addWidget(lblDescricaoSetor, 1);
    auto* form = new QFormLayout;
    form->addRow(s("Tipo"), cbTipo);
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDtInicio);
    datas->addWidget(new QLabel(s("Fim")));
    datas->addWidget(edtDtFim);
    datas->addStretch();
    form->addRow(s("Início ou Data"), datas);
    form->addRow(s("Descrição"), edtDescricao);
    form->addRow(s("Local Documento"), arquivo);
    form->addRow(s("Setor"), setor);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_grade, 1);
    l->addLayout(form);
    l->addLayout(barraBotoes());

    ui::conecta(btArquivo, &QToolButton::clicked, this, [this] { ArquivoClick(); });
    ui::conecta(btAbrirArquivo, &QPushButton::clicked, this, [this] { AbrirArquivoClick(); });
    ui::conecta(SpeedButton73, &QToolButton::clicked, this, [this] { SpeedButton73Click(); });
    ui::conecta(DBEdit158, &QLineEdit::editingFinished, this, [this] { DBEdit158Exit(); });
    // The casts give the list a single element type. textEdited ignores setText(), so mostra()
    // does not start an edit, and the buttons that fill a field must ask for edit mode themselves.
    for (QLineEdit* e : {static_cast<QLineEdit*>(edtDtInicio), static_cast<QLineEdit*>(edtDtFim), edtPathDoc,
                         edtDescricao, DBEdit158})
        connect(e, &QLineEdit::textEdited, this, [this] { editar(); });
    connect(cbTipo, &QComboBox::activated, this, [this] { editar(); });
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaDocumentos::titulo() const { return s("Documentos"); }

void AbaDocumentos::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
}

QList<DocumentoContrato> AbaDocumentos::leLinhas()
{
    // The same active-sectors setting is used by setorInvalido(), so the list and the check treat
    // an inactive sector alike.
    return dados::documentosContrato(core::database(), m_contrato, m_tela.configuracao().setorSoAtivos);
}

QStringList AbaDocumentos::textosLinha(const DocumentoContrato& d) const
{
    return {d.tipo, d.dtInicio.toString(s("dd/MM/yyyy")), d.usuario, d.descricao, d.codSetor, d.descricaoSetor};
}

void AbaDocumentos::mostra(const DocumentoContrato& d)
{
    // DBEdit158Exit() tests this flag, so no sector warning appears while a row is being loaded.
    m_carregando = true;
    m_buffer = d;
    cbTipo->setCurrentIndex(cbTipo->findText(d.tipo));
    edtDtInicio->setDate(d.dtInicio);
    edtDtFim->setDate(d.dtFim);
    edtPathDoc->setText(d.pathDoc);
    edtDescricao->setText(d.descricao);
    DBEdit158->setText(d.codSetor);
    lblDescricaoSetor->setText(d.descricaoSetor);
    m_carregando = false;
}

// The id, contract and user have no editor and come from m_buffer. The sector's description is not
// read back either, as the label merely shows the result of a lookup.
DocumentoContrato AbaDocumentos::lido() const
{
    DocumentoContrato d = m_buffer;
    d.tipo = cbTipo->currentText();
    d.dtInicio = edtDtInicio->date();
    d.dtFim = edtDtFim->date();
    d.pathDoc = edtPathDoc->text().trimmed();
    d.descricao = edtDescricao->text().trimmed();
    d.codSetor = DBEdit158->text().trimmed();
    return d;
}

QList<QWidget*> AbaDocumentos::editores() const
{
    // btAbrirArquivo is left out because opening the file changes nothing in the row.
    return {cbTipo, edtDtInicio, edtDtFim, edtPathDoc, edtDescricao, DBEdit158, btArquivo, SpeedButton73};
}

// The grid is locked during an edit so that the current row cannot change beneath the editors.
void AbaDocumentos::estadoDefinido() { m_grade->setEnabled(m_estado == EstadoLinhas::Navegando); }

void AbaDocumentos::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um Documento."));
        return;
    }
    DocumentoContrato d;
    d.contrato = m_contrato;
    // The user comes from the session and has no editor; mostra() puts it in m_buffer, from which
    // lido() carries it to the save.
    d.usuario = core::session().userCode;
    d.tipo = cbTipo->itemText(0);
    defineEstado(EstadoLinhas::Inserindo);
    mostra(d);
    cbTipo->setFocus();
}

// Looks up the code and refreshes the description label as a side effect. A blank code is valid
// and clears the label; a code for which no description is found returns true.
bool AbaDocumentos::setorInvalido()
{
    const QString codigo = DBEdit158->text().trimmed();
    const QString descricao =
        codigo.isEmpty() ? QString() : dados::descricaoSetor(core::database(), codigo, m_tela.configuracao().setorSoAtivos);
    lblDescricaoSetor->setText(descricao);
    return !codigo.isEmpty() && descricao.isEmpty();
}

void AbaDocumentos::DBEdit158Exit()
{
    // Moving the focus to the cancel button skips the check, otherwise a wrong code would pull the
    // focus back and stand in the way of cancelling.
    if (m_carregando || m_estado == EstadoLinhas::Fechada || QApplication::focusWidget() == btCancelar) return;
    if (!setorInvalido()) return;
    ui::warning(s("Setor não cadastrado ou inativo!"));
    DBEdit158->setFocus();
}

// The row's own rules come first, then the sector, which needs a database lookup. Either refusal
// returns false with the row still in edit and the focus on the field to correct.
bool AbaDocumentos::Gravar()
{
    if (!editando()) return false;
    const DocumentoContrato d = lido();
    if (auto recusa = recusaDocumentoContrato(d)) {
        ui::warning(*recusa);
        edtDescricao->setFocus();
        return false;
    }
    // The sector is checked again here, since saving may not pass through
    // the code's exit.
    if (setorInvalido()) {
        ui::warning(s("Setor não cadastrado ou inativo!"));
        DBEdit158->setFocus();
        return false;
    }
    const int id = dados::gravaDocumentoContrato(core::database(), d);
    carrega(id);
    return true;
}

void AbaDocumentos::ApagarClick()
{
    const int r = linhaAtual();
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    // The permission is checked ahead of the question, so a user who may not delete is not asked
    // to confirm.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ContratoDocumentoApagar), true)) return;
    if (!ui::confirm(s("Deseja apagar o Documento?"))) return;
    dados::apagaDocumentoContrato(core::database(), m_linhas[r].id);
    carrega(0);
}

void AbaDocumentos::ArquivoClick()
{
    if (m_estado == EstadoLinhas::Fechada) return;
    const QString arquivo = ui::prompts().openFile(
        s("Documento"), QString(),
        s("Arquivo do Word (*.doc);;Planilha do Excel (*.xls);;Arquivo Texto (*.txt *.rtf);;Todos os arquivos (*)"));
    // Edit mode is requested only after a file is chosen, so closing the dialog without a choice
    // leaves the row untouched.
    if (arquivo.isEmpty() || !garanteEdicao()) return;
    edtPathDoc->setText(arquivo);
}

void AbaDocumentos::AbrirArquivoClick()
{
    // Takes the path from the editor, so a file just chosen can be opened before the row is saved.
    const QString caminho = edtPathDoc->text().trimmed();
    if (!caminho.isEmpty()) ui_common::ExecutaArquivo(caminho);
}

void AbaDocumentos::SpeedButton73Click()
{
    // Edit mode has to come first: the selector's operation depends on whether the row is being
    // inserted.
    if (!garanteEdicao()) return;
    const QString operacao =
        operacaoSetorDocumento(m_tela.configuracao().setorDocumentoSoAtivos, m_estado == EstadoLinhas::Inserindo);
    DBEdit158->setText(ui_common::escolheCodigo(operacao, DBEdit158->text()));
    // Called for the label here, with its result unused; the focus then goes to the code, so
    // leaving the field or saving checks it again.
    setorInvalido();
    DBEdit158->setFocus();
}

} // namespace lavrix::contracts
