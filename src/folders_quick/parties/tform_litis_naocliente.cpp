#include "folders_quick/parties/tform_litis_naocliente.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "folders/rules/diferencaspasta.h"
#include "folders_quick/parties/regraslitis.h"
#include "folders_quick/parties/regrasoutraparte.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "folders_quick/parties/tform_outraparte.h"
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

namespace {

const QString kTabela = QStringLiteral("Rirod_Litis_NaoCliente");

bool diferencaLitisNaoCliente(folders::DiferencaPasta d)
{
    return folders::TemDiferenca(core::datamGer().instalacao(), d);
}

struct Parte {
    QVariant iCod;
    QString codigo;
    QString descricao;
};

// The party of that code (the value bound, never pasted into the SQL).
std::optional<Parte> parteDoCodigo(const QString& codigo)
{
    db::Query q = core::database().select(
        QStringLiteral("SELECT I_Cod, Codigo, Descricao FROM Rirod_Outra_Parte WHERE Codigo = :codigo"),
        {{QStringLiteral("codigo"), codigo}});
    if (!q.next()) return std::nullopt;
    return Parte{q.value(QStringLiteral("I_Cod")), q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao"))};
}

} // namespace

TForm_Litis_NaoCliente::TForm_Litis_NaoCliente(QWidget* parent, core::RegistroPasta* registro)
    : TelaLitisconsortes(registro, parent)
{
    setObjectName(QStringLiteral("Form_Litis_NaoCliente"));
    setWindowTitle(QStringLiteral("Litisconsórcio - NÃO-CLIENTES"));
    resize(820, 440);
    if (diferencaLitisNaoCliente(folders::DiferencaPasta::LitisPreCadastro)) m_layout = Layout::PreCadastro;
    else if (core::datamGer().LeParametroLogico(QStringLiteral("UsaTabelaNaoCliente"))) m_layout = Layout::Tabelado;
    else m_layout = Layout::Digitado;

    qryPreCadastro = new db::RecordSet(
        core::database(),
        QStringLiteral("SELECT O.I_Cod, O.Descricao, O.Codigo, O.Atuante, "
                       "CASE WHEN O.Atuante = 1 THEN 'Sim' ELSE 'Não' END AS AtuanteTexto FROM Rirod_Outra_Parte O "
                       "INNER JOIN Rirod_Tipo_OutraParte T ON T.Tipo = O.TipoOutraParte "
                       "WHERE T.Descricao = 'LITISCONSORCIO' ORDER BY O.Descricao"),
        this);
    qryPreCadastro->setObjectName(QStringLiteral("qryPreCadastro"));

    db::RecordSet& q = *qryLitisAux;
    if (m_layout == Layout::Tabelado) {
        q.setSql(QStringLiteral("SELECT N.*, O.Codigo, O.Atuante, CASE WHEN O.Atuante = 1 THEN 'Sim' ELSE 'Não' END "
                                "AS AtuanteTexto FROM Rirod_Litis_NaoCliente N LEFT JOIN Rirod_Outra_Parte O "
                                "ON O.I_Cod = N.I_Cod_Outra_Parte WHERE N.Codigo_Comp = :pasta ORDER BY N.LNC_Id"));
    }
    q.addField(QStringLiteral("LNC_Id"), ColumnType::Integer).setAutoIncrement().setVisible(false);
    q.addField(QStringLiteral("Codigo_Comp"), ColumnType::Text, 50).setVisible(false);
    q.addField(QStringLiteral("Nome"), ColumnType::Text, 100);
    q.addField(QStringLiteral("CPF_CNPJ"), ColumnType::Text, 20).setDisplayLabel(QStringLiteral("CPF/CNPJ"));
    defineCamposStatus(q);
    q.addField(QStringLiteral("I_Cod_Outra_Parte"), ColumnType::Integer).setVisible(false);
    if (m_layout == Layout::Tabelado) {
        q.addField(QStringLiteral("Codigo"), ColumnType::Text, 15).setInUpdate(false).setVisible(false);
        q.addField(QStringLiteral("Atuante"), ColumnType::Integer).setInUpdate(false).setVisible(false);
        q.addField(QStringLiteral("AtuanteTexto"), ColumnType::Text, 3).setInUpdate(false).setDisplayLabel(QStringLiteral("Atuante"));
    }
    q.setUpdateTable(kTabela, {QStringLiteral("LNC_Id")});
    core::DefineChaveGravacao(q, QStringLiteral("LNC_Id"));
    q.onNewRecord = [this](db::RecordSet& rs) { rs.setValue(QStringLiteral("Codigo_Comp"), m_pasta); };
    q.beforeEdit = [this](db::RecordSet& rs) { m_nomeEditado = rs.value(QStringLiteral("Nome")).toString(); };
    q.beforePost = [this](db::RecordSet& rs) { antesGravar(rs); };

    auto* principal = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    db::bindView(DBGrid1, qryLitisAux);
    esquerda->addWidget(DBGrid1, 1);
    auto* form = new QFormLayout;
    const auto campoComBotao = [&](const char* nomeEdit, const char* campo, const char* nomeBotao, const QString& rotulo) {
        auto* linha = new QHBoxLayout;
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nomeEdit));
        db::bindEdit(e, qryLitisAux, QString::fromLatin1(campo));
        linha->addWidget(e, 1);
        if (m_layout == Layout::Tabelado) {
            e->setReadOnly(true);
            QPushButton* b = botao(this, nomeBotao, QStringLiteral("..."));
            b->setFixedWidth(28);
            linha->addWidget(b);
        }
        form->addRow(rotulo, linha);
    };
    if (m_layout == Layout::PreCadastro) {
        auto* cbNome = new QComboBox(this);
        cbNome->setObjectName(QStringLiteral("cbNome"));
        db::bindLookupCombo(cbNome, qryLitisAux, QStringLiteral("I_Cod_Outra_Parte"), qryPreCadastro,
                            QStringLiteral("I_Cod"), QStringLiteral("Descricao"));
        form->addRow(QStringLiteral("Nome"), cbNome);
    } else {
        campoComBotao("edtNome", "Nome", "BtnNome", QStringLiteral("Nome"));
    }
    campoComBotao("edtCPF", "CPF_CNPJ", "BtnCPF", QStringLiteral("CPF/CNPJ"));
    poeStatusPosicionamento(form);
    esquerda->addLayout(form);
    principal->addLayout(esquerda, 1);

    auto* coluna = new QVBoxLayout;
    montaBotoes(coluna);
    QPushButton* BtnOutraParte = botao(this, "BtnOutraParte", QStringLiteral("Outra Parte"));
    BtnOutraParte->setVisible(m_layout == Layout::Tabelado);
    coluna->addWidget(BtnOutraParte);
    coluna->addStretch();
    principal->addLayout(coluna);

    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    ui::conecta(BtnOutraParte, &QPushButton::clicked, this, [this] { BtnOutraParteClick(); });
    ui::conecta(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BtnCPF")))
        ui::conecta(b, &QPushButton::clicked, this, [this] { BtnCPFClick(); });
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BtnNome")))
        ui::conecta(b, &QPushButton::clicked, this, [this] { BtnNomeClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TForm_Litis_NaoCliente::prepara(const QString& cliente, const QString& pasta)
{
    if (m_layout == Layout::PreCadastro) qryPreCadastro->open();
    abreListas(cliente, pasta);
}

int TForm_Litis_NaoCliente::inicia(const QString& cliente, const QString& pasta)
{
    prepara(cliente, pasta);
    ui_common::DesabilitaMinimizar(this);
    return exec();
}

QString TForm_Litis_NaoCliente::entradaAtual() const
{
    return qryLitisAux->value(QStringLiteral("Nome")).toString() + QStringLiteral(" - ")
           + qryLitisAux->value(QStringLiteral("CPF_CNPJ")).toString() + QStringLiteral(" - ")
           + nomeStatus(qryLitisAux->value(QStringLiteral("codigo_status")));
}

void TForm_Litis_NaoCliente::BtnInserirClick()
{
    qryLitisAux->append();
    DBGrid1->setFocus();
}

void TForm_Litis_NaoCliente::antesGravar(db::RecordSet& rs)
{
    if (core::datamGer().LeParametroLogico(QStringLiteral("ValidaOutraParte"))) {
        rs.setValue(QStringLiteral("Nome"), normalizaOutraParte(rs.value(QStringLiteral("Nome")).toString()));
        rs.setValue(QStringLiteral("CPF_CNPJ"), normalizaOutraParte(rs.value(QStringLiteral("CPF_CNPJ")).toString()));
    }
    const QString nome = rs.value(QStringLiteral("Nome")).toString();
    const QString cpf = rs.value(QStringLiteral("CPF_CNPJ")).toString();
    if (!core::ConfereCPFCNPJCampo(cpf)) throw ui::Abort();
    if (diferencaLitisNaoCliente(folders::DiferencaPasta::LitisConfereExistentes)) {
        if (nome.trimmed().isEmpty() || cpf.trimmed().isEmpty() || rs.value(QStringLiteral("codigo_status")).isNull()) {
            ui::warning(QStringLiteral("Todos os dados como Nome, CPF/CNPJ e Status devem ser preenchidos."));
            throw ui::Abort();
        }
        const QStringList pastas = pastasComLitisconsorteNaoCliente(core::database(), m_cliente, m_pasta, cpf, nome);
        if (!pastas.isEmpty() && !ui::confirm(perguntaLitisconsorteExistente(pastas))) throw ui::Abort();
    }
    m_nomeEditado = nome;
}

void TForm_Litis_NaoCliente::aposGravar()
{
    qryLitisAux->locate(QStringLiteral("Nome"), m_nomeEditado);
    if (atualizaLitisPasta() || !registro()) return;
    core::RegistroPasta& pasta = *registro();
    if (diferencaLitisNaoCliente(folders::DiferencaPasta::LitisNaoClienteNaOutraParte)) {
        pasta.edita();
        pasta.defineCampo(QStringLiteral("OutraParte"), pasta.campo(QStringLiteral("OutraParte")).toString()
                                                             + QLatin1Char('\r') + qryLitisAux->value(QStringLiteral("Nome")).toString()
                                                             + QStringLiteral(" - ")
                                                             + qryLitisAux->value(QStringLiteral("CPF_CNPJ")).toString());
    }
    const QString status = nomeStatus(qryLitisAux->value(QStringLiteral("codigo_status")));
    if (setorCopiaOutraParte(core::database(), pasta.campo(QStringLiteral("Setor")).toString())
        && doOutroLado(status, polo())) {
        pasta.edita();
        pasta.defineCampo(QStringLiteral("OutraParte"),
                          textoOutraParte(core::database(), m_pasta, polo(), FormaOutraParte{QStringLiteral("\r\n"), true, true}));
    }
    qryLitisAux->locate(QStringLiteral("Nome"), m_nomeEditado);
}

void TForm_Litis_NaoCliente::BtnGravarClick()
{
    if (!qryLitisAux->isEditing()) return;
    // The same name and CPF/CNPJ may be stored only once per folder (the row
    // itself left out, so an unchanged row can be saved again).
    const QVariant id = qryLitisAux->state() == db::DataSetState::Insert ? QVariant() : qryLitisAux->value(QStringLiteral("LNC_Id"));
    if (naoClienteDuplicado(core::database(), m_pasta, qryLitisAux->value(QStringLiteral("Nome")).toString(),
                            qryLitisAux->value(QStringLiteral("CPF_CNPJ")).toString(), id)) {
        ui::warning(QStringLiteral("Registro já inserido."));
        return;
    }
    if (m_layout == Layout::PreCadastro) {
        const QVariant parte = qryLitisAux->value(QStringLiteral("I_Cod_Outra_Parte"));
        if (!parte.isNull())
            qryLitisAux->setValue(QStringLiteral("Nome"),
                                  qryPreCadastro->lookup(QStringLiteral("I_Cod"), {parte}, QStringLiteral("Descricao")));
    }
    core::GravaDataSet(*qryLitisAux, kTabela);
    aposGravar();
}

void TForm_Litis_NaoCliente::BtnOkClick()
{
    if (qryLitisAux->isEditing()) {
        core::GravaDataSet(*qryLitisAux, kTabela);
        aposGravar();
    }
    accept();
}

void TForm_Litis_NaoCliente::BtnCancelaClick() { qryLitisAux->cancel(); }

void TForm_Litis_NaoCliente::BtnApagarClick()
{
    const bool acessoProprio = diferencaLitisNaoCliente(folders::DiferencaPasta::LitisExclusaoAcessoProprio);
    if (!ui_common::acessoPermitido(
            QString::fromLatin1(acessoProprio ? core::access::LitisApagarVelden : core::access::LitisApagar)))
        return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    const QString entrada = entradaAtual();
    if (!core::ApagaDataSet(*qryLitisAux)) return;
    aposApagar(entrada);
}

void TForm_Litis_NaoCliente::aposApagar(const QString& entrada)
{
    if (atualizaLitisPasta() || !registro()) return;
    core::RegistroPasta& pasta = *registro();
    pasta.edita();
    pasta.defineCampo(QStringLiteral("OutraParte"),
                      removeEntradaOutraParte(pasta.campo(QStringLiteral("OutraParte")).toString(), entrada));
    pasta.grava(true);
}

void TForm_Litis_NaoCliente::BtnOutraParteClick()
{
    if (!ui_common::acessoPermitido(acessoCadastroOutraParte())) return;
    TForm_OutraParte tela(this);
    tela.inicia();
}

void TForm_Litis_NaoCliente::DBGrid1DblClick()
{
    if (!qryLitisAux->isActive() || qryLitisAux->isEmpty()) return;
    const QString cpf = qryLitisAux->value(QStringLiteral("CPF_CNPJ")).toString();
    if (cpf.isEmpty() || !registro()) return;
    if (!setorCopiaOutraParte(core::database(), registro()->campo(QStringLiteral("Setor")).toString(), false)) return;
    TForm_OutraParte tela(this);
    tela.Edit1->setText(cpf);
    tela.SpeedButton3Click();
    tela.inicia();
}

void TForm_Litis_NaoCliente::BtnCPFClick() { escolheParte(false); }
void TForm_Litis_NaoCliente::BtnNomeClick() { escolheParte(true); }

void TForm_Litis_NaoCliente::escolheParte(bool peloNome)
{
    const bool novo = qryLitisAux->state() == db::DataSetState::Insert;
    if (!qryLitisAux->isEditing()) qryLitisAux->edit();
    QString inicial;
    const QString cpf = qryLitisAux->value(QStringLiteral("CPF_CNPJ")).toString();
    if (!novo && !cpf.isEmpty()) {
        if (const std::optional<Parte> p = parteDoCodigo(cpf)) {
            inicial = peloNome ? p->descricao : p->codigo;
        } else {
            ui::warning(peloNome ? QStringLiteral("Alerta! Esta pessoa não existe na tabela de pré-cadastro.")
                                 : QStringLiteral("Alerta! Este CPF/CNPJ não existe na tabela de pré-cadastro."));
        }
    }
    const QString escolhido = escolheCodigo(QStringLiteral("IniciaNaoClienteTabelado"), inicial);
    if (escolhido.isEmpty()) return;
    const std::optional<Parte> p = parteDoCodigo(escolhido);
    if (!p) return;
    qryLitisAux->setValue(QStringLiteral("I_Cod_Outra_Parte"), p->iCod);
    qryLitisAux->setValue(QStringLiteral("CPF_CNPJ"), p->codigo);
    qryLitisAux->setValue(QStringLiteral("Nome"), p->descricao);
}

} // namespace lavrix::folders_quick
