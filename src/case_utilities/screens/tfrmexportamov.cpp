#include "case_utilities/screens/tfrmexportamov.h"

#include "case_utilities/reports/relatoriosarquivo.h"
#include "case_utilities/rules/exportamov.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

template <class T>
T* nomeExpMov(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QPushButton* botaoExpMov(QWidget* pai, const char* nome, const QString& texto, int largura = 0)
{
    auto* b = nomeExpMov(new QPushButton(texto, pai), nome);
    b->setAutoDefault(false);
    if (largura > 0) b->setFixedWidth(largura);
    return b;
}

} // namespace

TFrmExportaMov::TFrmExportaMov(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmExportaMov"));
    setWindowTitle(QStringLiteral("Exporta Movimentos"));
    auto* raiz = new QVBoxLayout(this);

    auto* g = new QGridLayout;
    edit1 = nomeExpMov(new QLineEdit(this), "edit1");
    SpeedButton1 = botaoExpMov(this, "SpeedButton1", QStringLiteral("C"), 28);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 0);
    g->addWidget(edit1, 0, 1);
    g->addWidget(SpeedButton1, 0, 2);
    chkUsarDatas = nomeExpMov(new QCheckBox(QStringLiteral("Usar datas"), this), "chkUsarDatas");
    chkUsarDatas->setChecked(true);
    g->addWidget(chkUsarDatas, 1, 0);
    GroupBox1 = nomeExpMov(new QGroupBox(QStringLiteral("Intervalo de Datas"), this), "GroupBox1");
    auto* gd = new QHBoxLayout(GroupBox1);
    edtInicial = nomeExpMov(new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), GroupBox1),
                            "edtInicial");
    edtFinal = nomeExpMov(new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), GroupBox1),
                          "edtFinal");
    gd->addWidget(new QLabel(QStringLiteral("Inicial:"), GroupBox1));
    gd->addWidget(edtInicial);
    gd->addWidget(new QLabel(QStringLiteral("Final:"), GroupBox1));
    gd->addWidget(edtFinal);
    g->addWidget(GroupBox1, 1, 1, 1, 2);
    chbVerificaCli = nomeExpMov(new QCheckBox(QStringLiteral("Validar campo \"Identificador Cliente\""), this),
                                "chbVerificaCli");
    chbVerificaCli->setChecked(true);
    g->addWidget(chbVerificaCli, 2, 1, 1, 2);
    EdtArqTrans = nomeExpMov(new QLineEdit(this), "EdtArqTrans");
    auto* btnArquivo = botaoExpMov(this, "SpeedButton2", QStringLiteral("..."), 28);
    g->addWidget(new QLabel(QStringLiteral("Path do Arquivo"), this), 3, 0);
    g->addWidget(EdtArqTrans, 3, 1);
    g->addWidget(btnArquivo, 3, 2);
    g->setColumnStretch(1, 1);
    raiz->addLayout(g);

    auto* acoes = new QHBoxLayout;
    btnProcurar = botaoExpMov(this, "btnProcurar", QStringLiteral("&Procurar"));
    btnTransferir = botaoExpMov(this, "btnTransferir", QStringLiteral("&Transferir"));
    acoes->addWidget(btnProcurar);
    acoes->addWidget(btnTransferir);
    acoes->addStretch(1);
    acoes->addWidget(new QLabel(QStringLiteral("Número de Movimentações"), this));
    lblNumMov = nomeExpMov(new QLabel(QStringLiteral("0"), this), "lblNumMov");
    acoes->addWidget(lblNumMov);
    raiz->addLayout(acoes);

    DBGrid1 = nomeExpMov(new QTableWidget(0, 7, this), "DBGrid1");
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Pasta"), QStringLiteral("Ident"), QStringLiteral("Processo"),
                                        QStringLiteral("Data"), QStringLiteral("Operação"),
                                        QStringLiteral("Número do Cliente"), QStringLiteral("Descrição")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(DBGrid1, 1);

    auto* fim = new QHBoxLayout;
    fim->addStretch(1);
    btnOK = botaoExpMov(this, "btnOK", QStringLiteral("&OK"));
    fim->addWidget(btnOK);
    raiz->addLayout(fim);
    resize(820, 520);

    ui::conecta(chkUsarDatas, &QCheckBox::toggled, this, [this](bool on) { GroupBox1->setEnabled(on); });
    ui::conecta(SpeedButton1, &QPushButton::clicked, this, [this] { escolheCliente(); });
    ui::conecta(btnArquivo, &QPushButton::clicked, this, [this] { escolheArquivo(); });
    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { ProcurarClick(); });
    ui::conecta(btnTransferir, &QPushButton::clicked, this, [this] { TransferirClick(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { accept(); });

    ui_common::enterAvancaCampo(this);
    ui_common::AplicaRegrasTela(this);
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
    core::travaCliente(edit1);
    core::travaCliente(SpeedButton1);
}

void TFrmExportaMov::escolheCliente()
{
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("Iniciacli");
    p.atual = edit1->text();
    if (const std::optional<QString> r = ui_common::escolheCodigos(p)) edit1->setText(r->trimmed());
}

void TFrmExportaMov::escolheArquivo()
{
    const QString atual = EdtArqTrans->text().trimmed();
    const QString escolhido = ui::prompts().saveFile(QStringLiteral("Path do Arquivo"),
                                                     atual.isEmpty() ? QDir::homePath() : atual,
                                                     QStringLiteral("Arquivos Transf (*.Txt)"));
    if (!escolhido.isEmpty()) EdtArqTrans->setText(escolhido);
}

FiltroExportaMov TFrmExportaMov::filtroBase() const
{
    FiltroExportaMov f;
    f.cliente = edit1->text().trimmed();
    return f;
}

void TFrmExportaMov::ProcurarClick()
{
    FiltroExportaMov f = filtroBase();
    if (chkUsarDatas->isChecked()) {
        f.usarDatas = true;
        f.inicial = QDate::fromString(edtInicial->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!f.inicial.isValid()) {
            ui::warning(QStringLiteral("Data inicial inválida."));
            edtInicial->setFocus();
            return;
        }
        f.final_ = QDate::fromString(edtFinal->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!f.final_.isValid()) {
            ui::warning(QStringLiteral("Data final inválida."));
            edtFinal->setFocus();
            return;
        }
    }
    m_lista = ProcuraMovimentosExportar(core::database(), f);
    mostraLista();
}

void TFrmExportaMov::mostraLista()
{
    const QList<MovimentoExportar> vazia;
    const QList<MovimentoExportar>& l = m_lista ? *m_lista : vazia;
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        const MovimentoExportar& m = l.at(i);
        const QStringList textos{m.pasta, QString::number(m.ident), ProcessoMovimentoExportar(m),
                                 m.data.toString(QStringLiteral("dd/MM/yyyy")), m.exportado, m.refCliente,
                                 m.descricaoCodigo};
        for (int c = 0; c < textos.size(); ++c) DBGrid1->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
    DBGrid1->resizeColumnsToContents();
    lblNumMov->setText(QString::number(l.size()));
}

void TFrmExportaMov::TransferirClick()
{
    const QString caminho = EdtArqTrans->text().trimmed();
    if (caminho.isEmpty()) {
        ui::information(QStringLiteral("Path do arquivo deve ser preenchido!"));
        EdtArqTrans->setFocus();
        return;
    }
    // A transfer without a search finds nothing to send, as an empty list.
    if (!m_lista || m_lista->isEmpty()) {
        ui::error(QStringLiteral("Arquivo não contém dados para transferir."));
        return;
    }
    if (!CriaArquivoMovimentos(caminho)) {
        ui::error(QStringLiteral("Ocorreu um erro ao abrir o arquivo."));
        return;
    }
    db::Database& db = core::database();
    if (chbVerificaCli->isChecked()) {
        FiltroExportaMov f = filtroBase();
        f.semIdentificador = true;
        const QList<MovimentoExportar> sem = ProcuraMovimentosExportar(db, f);
        if (!sem.isEmpty()) {
            if (ui::confirm(PerguntaSemIdentificador(int(sem.size())))) {
                auto rel = MontaRelatorioInconsistenciasExportaMov(sem);
                ui_common::ExibeRelatorio(*rel, rel->title());
            }
            return;
        }
    }
    if (!GravaArquivoMovimentos(caminho, *m_lista)) {
        ui::error(QStringLiteral("Ocorreu um erro ao gravar o arquivo."));
        return;
    }
    if (!core::Confirma(QStringLiteral("Deseja Confirmar a exportação dos Dados? (ATENÇÃO os dados não poderão ser "
                                       "exportados Novamente!!!)")))
        return;
    bool falhou = false;
    for (const MovimentoExportar& m : *m_lista) {
        try {
            MarcaMovimentoExportado(db, m);
        } catch (const std::exception&) {
            falhou = true;
            ui::error(ErroMarcaMovimento(m));
        }
    }
    if (!falhou) ui::information(QStringLiteral("Transferencia efetuada com sucesso."));
    m_lista.reset();
    mostraLista();
}

} // namespace lavrix::case_utilities
