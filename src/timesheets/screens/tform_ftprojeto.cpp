#include "timesheets/screens/tform_ftprojeto.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/projects/criacaoprojeto.h"
#include "timesheets/screens/ambienteficha.h"
#include "timesheets/screens/controlesficha.h"

#include "core/session.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include "core/datamodule/tdatam_ger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::timesheets {

using ::lavrix::text::s;

namespace {

QToolButton* botaoProjeto(QWidget* dono, const char* nome, const QString& texto = QStringLiteral("..."))
{
    auto* b = nomeado(new QToolButton(dono), nome);
    b->setText(texto);
    return b;
}

QWidget* linhaProjeto(QWidget* dono, QWidget* campo, QToolButton* botao)
{
    auto* w = new QWidget(dono);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(campo, 1);
    l->addWidget(botao);
    return w;
}

bool marcadoObrigatorioProjeto(const QWidget* w) { return ui_common::corControle(w) == ui_common::corObrigatoria(); }

} // namespace

TForm_ftprojeto::TForm_ftprojeto(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_ftprojeto"));
    setWindowTitle(s("Criação de Ficha tempo - projetos"));
    auto* raiz = new QVBoxLayout(this);
    auto* nota = new QLabel(s("Crie novos projetos de fichas tempo que ficarão disponíveis para inserção."), this);
    nota->setObjectName(s("Label7"));
    nota->setWordWrap(true);
    raiz->addWidget(nota);

    auto* grade = new QGridLayout;
    GradeCampos campos(this, grade);
    edtCliente = nomeado(new QLineEdit(this), "edtCliente");
    edtCliente->setReadOnly(true);
    SpeedButton1 = botaoProjeto(this, "SpeedButton1");
    campos.campo(s("Cliente"), linhaProjeto(this, edtCliente, SpeedButton1), 0);
    campos.proxima();
    edtConta = nomeado(new QLineEdit(this), "edtConta");
    SpeedButton10 = botaoProjeto(this, "SpeedButton10");
    campos.campo(s("Conta cliente"), linhaProjeto(this, edtConta, SpeedButton10), 0);
    campos.proxima();
    edtPasta = nomeado(new QLineEdit(this), "edtPasta");
    SpeedButton2 = botaoProjeto(this, "SpeedButton2");
    campos.campo(s("Pasta/Projeto"), linhaProjeto(this, edtPasta, SpeedButton2), 0);
    campos.proxima();
    edtSetor = nomeado(new QLineEdit(this), "edtSetor");
    SpeedButton5 = botaoProjeto(this, "SpeedButton5");
    campos.campo(s("Setor de custo"), linhaProjeto(this, edtSetor, SpeedButton5), 0);
    campos.proxima();
    cmbUnidade = nomeado(new QComboBox(this), "cmbUnidade");
    splUnidade = botaoProjeto(this, "splUnidade", s("X"));
    campos.campo(s("Unidade"), linhaProjeto(this, cmbUnidade, splUnidade), 0);
    campos.proxima();
    edtNome = nomeado(new QLineEdit(this), "edtNome");
    edtNome->setMaxLength(50);
    edtNome->setToolTip(s("(Não usar espaço ou acentuação)"));
    auto* dica = new QLabel(s("(Não usar espaço ou acentuação)"), this);
    auto* nome = new QWidget(this);
    auto* ln = new QHBoxLayout(nome);
    ln->setContentsMargins(0, 0, 0, 0);
    ln->addWidget(edtNome, 1);
    ln->addWidget(dica);
    campos.campo(s("Nome projeto"), nome, 0);
    raiz->addLayout(grade);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    SpeedButton4 = nomeado(new QPushButton(s("Criar &Projeto"), this), "SpeedButton4");
    btnCancelar = nomeado(new QPushButton(s("&Cancelar"), this), "btnCancelar");
    botoes->addWidget(SpeedButton4);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    db::Database& db = core::database();
    preencheCodigos(cmbUnidade, ListaUnidades(db));
    escolheCodigo(cmbUnidade, core::session().unit);
    cmbUnidade->setEnabled(core::session().allUnits);
    splUnidade->setEnabled(core::session().allUnits);
    edtSetor->setText(LeAdvogadoFicha(db, core::session().lawyerCode).setor);

    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::conecta(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { splUnidadeClick(); });
    ui::conecta(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

void TForm_ftprojeto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui_common::AplicaRegrasTela(this);
}

void TForm_ftprojeto::SpeedButton1Click()
{
    edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text()));
    edtConta->setFocus();
}

void TForm_ftprojeto::SpeedButton10Click()
{
    ui_common::PedidoSeletor p;
    p.operacao = s("IniciaCon");
    p.atual = edtConta->text();
    p.argumento = edtCliente->text();
    if (const auto c = ui_common::escolheCodigos(p)) edtConta->setText(*c);
}

void TForm_ftprojeto::SpeedButton2Click()
{
    ui_common::PedidoSeletor p;
    p.operacao = s("IniciaPasta");
    p.atual = edtPasta->text();
    p.argumento = edtCliente->text();
    if (const auto c = ui_common::escolheCodigos(p)) edtPasta->setText(*c);
}

void TForm_ftprojeto::SpeedButton5Click() { edtSetor->setText(ui_common::escolheCodigo(s("IniciaSet"), edtSetor->text())); }

void TForm_ftprojeto::splUnidadeClick() { cmbUnidade->setCurrentIndex(0); }

void TForm_ftprojeto::SpeedButton4Click()
{
    NovoProjetoFT p;
    p.cliente = edtCliente->text().trimmed();
    p.conta = edtConta->text().trimmed();
    p.pasta = edtPasta->text().trimmed();
    p.setor = edtSetor->text().trimmed();
    p.unidade = codigoDe(cmbUnidade);
    p.nome = edtNome->text();
    ContextoProjetoFT c;
    if (!p.pasta.isEmpty()) {
        // The folder validator tells the user of a code that is not registered.
        ui_common::PedidoSeletor v;
        v.operacao = s("askPasta");
        v.atual = p.pasta;
        const auto descricao = ui_common::escolheCodigos(v);
        c.pastaValida = descricao && !descricao->isEmpty();
    }
    c.contaComoCaso = comportamentoFicha().contaComoCaso;
    c.contaObrigatoria = marcadoObrigatorioProjeto(edtConta);
    c.pastaObrigatoria = marcadoObrigatorioProjeto(edtPasta);
    c.unidadeObrigatoria = marcadoObrigatorioProjeto(cmbUnidade);
    if (!VerificaProjetoFT(core::database(), p, c)) return;
    if (!ui::confirm(PerguntaCriacaoProjeto(p.nome))) {
        close();
        return;
    }
    const QString nome = LimpaNomeProjeto(p.nome);
    // A timer window is named after the project: only a valid name can be one.
    if (!NomeJanelaProjetoValido(nome) || !ui_common::AbreProjetoFT(nome, false, true)) {
        ui::information(s("Houve um erro ao criar o Projeto."));
        return;
    }
    ui_common::Insere_abreProjetoFT(nome, p.pasta, p.unidade, p.conta, p.setor, p.cliente, true);
    // The timer opened before its row was stored: it reads its project again.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome)
            if (auto* b = w->findChild<QAbstractButton*>(s("BtAtualizar"))) b->click();
    accept();
}

} // namespace lavrix::timesheets
