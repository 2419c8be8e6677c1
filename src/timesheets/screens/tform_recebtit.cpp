#include "timesheets/screens/tform_recebtit.h"

#include "timesheets/data/importacoesficha.h"
#include "timesheets/rules/importacaotitrax.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::timesheets {

namespace {

QComboBox* listaTitrax(QWidget* pai, const char* nome, ListaImportacao lista)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItem(QString(), QString());
    for (const OpcaoCodigo& o : OpcoesImportacao(core::database(), lista))
        c->addItem(o.codigo + QStringLiteral(" - ") + o.descricao, o.codigo);
    return c;
}

} // namespace

TForm_RecebTit::TForm_RecebTit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_RecebTit"));
    setWindowTitle(QStringLiteral("Importar Retorno arquivo CNAB"));
    resize(820, 480);
    auto* raiz = new QVBoxLayout(this);
    auto* abas = new QTabWidget(this);
    auto* operacao = new QWidget(abas);
    abas->addTab(operacao, QStringLiteral("Operação"));
    raiz->addWidget(abas, 1);
    auto* coluna = new QVBoxLayout(operacao);
    auto* campos = new QFormLayout;
    cmbAdvogado = listaTitrax(operacao, "cmbAdvogado", ListaImportacao::Advogados);
    cmbSetor = listaTitrax(operacao, "cmbSetor", ListaImportacao::Setores);
    cmbTipoServico = listaTitrax(operacao, "cmbTipoServico", ListaImportacao::TiposServico);
    campos->addRow(QStringLiteral("Advogado"), cmbAdvogado);
    campos->addRow(QStringLiteral("Setor de Custo"), cmbSetor);
    campos->addRow(QStringLiteral("Tipo de Serviço"), cmbTipoServico);
    auto* linhaPath = new QHBoxLayout;
    edtPath = new QLineEdit(operacao);
    edtPath->setObjectName(QStringLiteral("edtPath"));
    auto* btnProcura = new QPushButton(QStringLiteral("..."), operacao);
    btnProcura->setObjectName(QStringLiteral("btnProcura"));
    linhaPath->addWidget(edtPath, 1);
    linhaPath->addWidget(btnProcura);
    campos->addRow(QStringLiteral("Path do arquivo"), linhaPath);
    coluna->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    auto* btnBusca = new QPushButton(QStringLiteral("&Busca Retorno"), operacao);
    btnBusca->setObjectName(QStringLiteral("btnBuscaRetorno"));
    auto* btnSair = new QPushButton(QStringLiteral("&Sair"), operacao);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(btnBusca);
    botoes->addWidget(btnSair);
    botoes->addStretch();
    coluna->addLayout(botoes);
    grdFichas = new QTableWidget(0, 7, operacao);
    grdFichas->setObjectName(QStringLiteral("grdFichas"));
    grdFichas->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("Data"),
                                          QStringLiteral("Tempo"), QStringLiteral("Valor Total"), QStringLiteral("Fatura"),
                                          QStringLiteral("Setor")});
    grdFichas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFichas->verticalHeader()->hide();
    coluna->addWidget(grdFichas, 1);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] {
        const QString escolhido = ui::prompts().openFile(QStringLiteral("Busca Retorno"), edtPath->text(), QString());
        if (!escolhido.isEmpty()) edtPath->setText(escolhido);
    });
    ui::conecta(btnBusca, &QPushButton::clicked, this, [this] { BuscaRetorno(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
}

void TForm_RecebTit::BuscaRetorno()
{
    PedidoTitrax p;
    p.caminho = edtPath->text().trimmed();
    p.advogado = cmbAdvogado->currentData().toString();
    p.setor = cmbSetor->currentData().toString();
    p.tipo = cmbTipoServico->currentData().toString();
    p.usuario = {core::session().userCode, core::session().lawyerCode};
    p.agora = QDateTime::currentDateTime();
    if (auto recusa = VerificaPedidoTitrax(p)) {
        ui::warning(*recusa);
        return;
    }
    const ResultadoTitrax r = ImportaTitrax(core::database(), p);
    m_marca = r.marca;
    mostraFichas();
    if (!r.recusas.isEmpty())
        ui::warning(QStringLiteral("Fichas gravadas: %1. Linhas não importadas:\n").arg(r.numeros.size()) +
                    r.recusas.join(QLatin1Char('\n')));
    if (!r.concluida()) {
        ui::error(r.erro);
        return;
    }
    ui::information(QStringLiteral("Busca do retorno Terminada"));
}

void TForm_RecebTit::mostraFichas()
{
    const std::vector<LinhaImportada> linhas = ListaImportadas(core::database(), TabelaImportada::Fichas, m_marca);
    grdFichas->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const LinhaImportada& l = linhas[size_t(i)];
        const QStringList celulas{QString::number(l.numero), l.cliente, l.data.toString(QStringLiteral("dd/MM/yyyy")), l.tempo,
                                  l.valorT.toBr(2), l.fatura, l.setor};
        for (int c = 0; c < celulas.size(); ++c) grdFichas->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
}

} // namespace lavrix::timesheets
