#include "folders_quick/folder_copy/tcopiapasta.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/recusalavrix.h"
#include "core/routines/numeracaopasta.h"
#include "core/session.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/record/fnumero_pasta.h"
#include "core/services/regrasmovimentacao.h"
#include "folders_quick/folder_copy/duplicapasta.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

namespace {

constexpr int kTotal = 19;
constexpr int kCodigo = 10;
constexpr int kNumero = 14;

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

using ui_common::botao;

QLineEdit* edita(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

TCopiaPasta::TCopiaPasta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopiaPasta"));
    setWindowTitle(QStringLiteral("Cópia de Pasta"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* g = new QGridLayout(this);
    edtCliente = edita(this, "edtCliente");
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Selecionar cliente"));
    pnlNomeCliente = new QLabel(this);
    pnlNomeCliente->setObjectName(QStringLiteral("pnlNomeCliente"));
    pnlNomeCliente->setFrameShape(QFrame::StyledPanel);
    pnlNomeCliente->setMinimumWidth(260);
    edtCodigo = edita(this, "edtCodigo");
    edtNumero = edita(this, "edtNumero");
    edtCodFinal = edita(this, "edtCodFinal");
    edtCodFinal->setReadOnly(true);
    edtCodigo->setMaxLength(kCodigo);
    edtNumero->setMaxLength(kNumero);
    for (QWidget* w : {static_cast<QWidget*>(edtCliente), static_cast<QWidget*>(edtCodigo), static_cast<QWidget*>(edtNumero)})
        ui_common::pintaControle(w, ui_common::corObrigatoria());
    ui_common::pintaControle(edtCodFinal, ui_common::corSomenteLeitura());

    Btn_Numerar_Pasta = botao(this, "Btn_Numerar_Pasta", QStringLiteral("&Numerar"));
    Button2 = botao(this, "Button2", QStringLiteral("<-- Numerar"));
    chkMovimentacoes = marca(this, "chkMovimentacoes", QStringLiteral("Copiar Movimentações"));
    chkObjetos = marca(this, "chkObjetos", QStringLiteral("Copiar Objetos"));
    chkDistribuicoes = marca(this, "chkDistribuicoes", QStringLiteral("Copiar Distribuições"));
    chkLitisConsorte = marca(this, "chkLitisConsorte", QStringLiteral("Copiar LitisConsorte"));
    chkRelacionar = marca(this, "chkRelacionar", QStringLiteral("Relacionar com a pasta antiga"));
    BtOk = botao(this, "BtOk", QStringLiteral("&OK"));
    BtCancelar = botao(this, "BtCancelar", QStringLiteral("&Cancelar"));

    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(edtCliente);
    linhaCliente->addWidget(SpeedButton2);
    linhaCliente->addWidget(pnlNomeCliente, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 0);
    g->addLayout(linhaCliente, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Código"), this), 1, 0);
    g->addWidget(edtCodigo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Número"), this), 1, 2);
    g->addWidget(edtNumero, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Código Final"), this), 2, 0);
    g->addWidget(edtCodFinal, 2, 1);
    g->addWidget(Btn_Numerar_Pasta, 2, 2);
    g->addWidget(Button2, 2, 3);
    auto* marcas = new QVBoxLayout;
    for (QCheckBox* c : {chkMovimentacoes, chkObjetos, chkDistribuicoes, chkLitisConsorte, chkRelacionar}) marcas->addWidget(c);
    g->addLayout(marcas, 3, 1, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    g->addLayout(botoes, 4, 0, 1, 4);

    ui::conecta(edtCodigo, &QLineEdit::textEdited, this, [this] { AjustaTamanhos(); });
    ui::conecta(edtNumero, &QLineEdit::textEdited, this, [this] { AjustaTamanhos(); });
    ui::conecta(edtNumero, &QLineEdit::editingFinished, this, [this] { recalculaFinal(); });
    ui::conecta(edtCliente, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.isEmpty()) pnlNomeCliente->clear();
    });
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] {
        if (m_dados.abreContasCliente) m_dados.abreContasCliente();
    });
    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(Btn_Numerar_Pasta, &QPushButton::clicked, this, [this] { Btn_Numerar_PastaClick(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(BtCancelar, &QPushButton::clicked, this, [this] { reject(); });

    ui_common::DesabilitaMinimizar(this);
    ui_common::AplicaRegrasTela(this);
}

void TCopiaPasta::Inicia(const ui_common::DadosCopiaPasta& dados)
{
    m_dados = dados;
    edtCliente->setText(dados.cliente);
    pnlNomeCliente->setText(dados.nomeCliente);
}

void TCopiaPasta::AjustaTamanhos()
{
    const int codigo = int(edtCodigo->text().size());
    const int numero = int(edtNumero->text().size());
    edtCodigo->setMaxLength(numero > 0 ? std::min(kCodigo, kTotal - numero) : kCodigo);
    edtNumero->setMaxLength(codigo > 0 ? std::min(kNumero, kTotal - codigo) : kNumero);
}

void TCopiaPasta::recalculaFinal() { edtCodFinal->setText(edtCodigo->text() + QLatin1Char('-') + edtNumero->text()); }

void TCopiaPasta::mostraNumeracao(const QString& codigo, const QString& numero)
{
    // A number given by the numbering is shown whole; the limits follow it.
    edtCodigo->setMaxLength(32767);
    edtNumero->setMaxLength(32767);
    edtCodigo->setText(codigo);
    edtNumero->setText(numero);
    AjustaTamanhos();
    recalculaFinal();
}

void TCopiaPasta::Btn_Numerar_PastaClick()
{
    QString cliente = edtCliente->text().trimmed();
    QString numero;
    if (!core::NumeraPastaMascara(cliente, numero, m_dados.tipoP, m_dados.uf, m_dados.tribunal, m_dados.setor)) return;
    mostraNumeracao(cliente, numero);
}

void TCopiaPasta::Button2Click()
{
    QString cliente = edtCliente->text().trimmed();
    QString numero;
    if (!folders::FNumero_pasta(cliente, numero, m_dados.tipoP, m_dados.uf, m_dados.tribunal, m_dados.setor)) return;
    mostraNumeracao(cliente, numero);
}

void TCopiaPasta::SpeedButton2Click()
{
    edtCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCliente->text()));
    mostraNomeCliente();
}

void TCopiaPasta::mostraNomeCliente()
{
    pnlNomeCliente->setText(core::database()
                                .scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"),
                                        {{QStringLiteral("c"), edtCliente->text().trimmed()}})
                                .toString());
}

void TCopiaPasta::BtOkClick()
{
    const QString cliente = edtCliente->text().trimmed();
    const QString codigo = edtCodigo->text();
    const QString numero = edtNumero->text().trimmed();
    const auto recusa = [this](const QString& texto, QWidget* foco) {
        ui::warning(texto);
        foco->setFocus();
    };
    if (cliente.isEmpty() || codigo.isEmpty() || numero.isEmpty()) {
        const bool soCliente = cliente.isEmpty() && !codigo.isEmpty() && !numero.isEmpty();
        recusa(QStringLiteral("Favor preencher os campos Cliente, Código, Número e Código Final."),
               soCliente ? static_cast<QWidget*>(edtCliente) : edtCodigo);
        return;
    }
    recalculaFinal();
    const QString novo = edtCodFinal->text();
    const QString existe = QStringLiteral("O número de pasta informado já existe na base de dados.");
    if (novo == m_dados.codigoComp) {
        recusa(QStringLiteral("Não é possivel copiar pasta com o mesmo número da pasta original."), edtCliente);
        return;
    }
    db::Database db = core::database();
    if (db.scalar(QStringLiteral("SELECT COUNT(0) AS RegistroEncontrado FROM Rirod_Pastas WHERE Codigo_Comp = :Codigo"),
                  {{QStringLiteral("Codigo"), novo}})
            .toInt()
        > 0) {
        recusa(existe, edtCliente);
        return;
    }

    try {
        db::Transaction t(db);
        PedidoDuplicacao p;
        p.idCliente = db.scalar(QStringLiteral("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
                          .toInt();
        p.idPasta = m_dados.idPasta;
        p.movimentacoes = chkMovimentacoes->isChecked();
        p.objetos = chkObjetos->isChecked();
        p.distribuicoes = chkDistribuicoes->isChecked();
        p.litisconsorcio = chkLitisConsorte->isChecked();
        p.novoCodigoPasta = novo;
        p.codigo = codigo;
        p.numero = numero;
        const QString criado = DuplicaPasta(db, p, QDateTime::currentDateTime());
        if (chkRelacionar->isChecked())
            db.exec(QStringLiteral("INSERT INTO Rirod_ProcLink (Apenso, Principal) VALUES (:apenso, :principal)"),
                    {{QStringLiteral("apenso"), criado}, {QStringLiteral("principal"), m_dados.codigoComp}});
        const QString setor = db.scalar(QStringLiteral("SELECT descricao FROM Rirod_Setor WHERE Codigo = :c"),
                                        {{QStringLiteral("c"), m_dados.setor}})
                                  .toString();
        if (folders::TemDiferenca(core::datamGer().instalacao(), folders::DiferencaPasta::CopiaPastaFisica) &&
            db.tableExists(QStringLiteral("rirod_pasta_fisica")))
            db.exec(QStringLiteral("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local, status, "
                                   "tipo_morto, dt_cadastro) VALUES (:p, :p, '1', :texto, '', 1, NULL, %1)")
                        .arg(db.dialect().now()),
                    {{QStringLiteral("p"), criado}, {QStringLiteral("texto"), setor}});
        core::GravaSegNaConexao(db, core::session().userCode, QStringLiteral("TPastas"), QStringLiteral("Copiar"), criado,
                                m_dados.codigoComp, cliente);
        t.commit();
        ui::information(QStringLiteral("Cópia da pasta ") + m_dados.codigoComp + QStringLiteral(" para ") + criado +
                        QStringLiteral(" foi realizada com sucesso."));
        accept();
    } catch (const db::DbError& e) {
        // Another user took the code between the check and the copy.
        if (e.kind() == db::ErrorKind::UniqueViolation) {
            recusa(existe, edtCliente);
            return;
        }
        ui::error(QStringLiteral("Erro ao duplicar a pasta!\rErro: ") + ui::exceptionText(e));
        reject();
    } catch (const core::RecusaLavrix& e) {
        ui::error(QStringLiteral("Erro ao duplicar a pasta!\rErro: ") + e.texto());
        reject();
    } catch (const core::MovimentacaoRecusada& e) {
        ui::error(QStringLiteral("Erro ao duplicar a pasta!\rErro: ") + e.mensagem());
        reject();
    }
}

void registraTelaCopiaPasta()
{
    ui_common::registerScreen(QStringLiteral("TCopiaPasta"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TCopiaPasta(parent);
    });
}

} // namespace lavrix::folders_quick
