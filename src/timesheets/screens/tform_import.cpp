#include "timesheets/screens/tform_import.h"

#include "timesheets/rules/acessosficha.h"
#include "timesheets/rules/valorficha.h"
#include "timesheets/screens/ambienteficha.h"

#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/progressocancelavel.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telabaixascc.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::timesheets {

namespace {

UsuarioFicha usuarioImportacao() { return {core::session().userCode, core::session().lawyerCode}; }

// The expense's closed-month rule: the production month and the expense
// block date, passed by whoever may enter into a closed month.
bool dataDebiteLiberada(const QDate& d)
{
    if (acessoFicha(acessos::BloqueioFichaTempo)) return true;
    const QDateTime momento(d, QTime(0, 0));
    return core::VerificaMesFechado(momento) && core::VerificaDataBloqueioDebite(momento);
}

QStringList colunasImportacao(bool fichas)
{
    if (fichas)
        return {QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("PRConta"), QStringLiteral("Advogado"),
                QStringLiteral("Data"), QStringLiteral("Tempo"), QStringLiteral("Tempo Simplificado"), QStringLiteral("Tipo de Serviço"),
                QStringLiteral("Valor Total"), QStringLiteral("Fatura"), QStringLiteral("Setor"), QStringLiteral("Usuário"),
                QStringLiteral("Unidade")};
    return {QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("PRConta"), QStringLiteral("Advogado"),
            QStringLiteral("Data"), QStringLiteral("Tipo"), QStringLiteral("Valor Total"), QStringLiteral("Fatura"),
            QStringLiteral("Setor"), QStringLiteral("Usuário"), QStringLiteral("Unidade")};
}

QStringList celulasImportacao(const LinhaImportada& l, bool fichas)
{
    const QString data = l.data.toString(QStringLiteral("dd/MM/yyyy"));
    if (fichas)
        return {QString::number(l.numero), l.nomeCliente, l.prConta, l.nomeAdvogado, data, l.tempo, l.tempoSimplificado,
                l.descricaoTipo, l.valorT.toBr(2), l.fatura, l.setor, l.usuario, l.unidade};
    return {QString::number(l.numero), l.nomeCliente, l.prConta, l.nomeAdvogado, data, l.tipo, l.valorT.toBr(2), l.fatura,
            l.setor, l.usuario, l.unidade};
}

QPushButton* botaoImportacao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

} // namespace

TelaImportacaoTransferencia::TelaImportacaoTransferencia(TipoTransferencia tipo, QWidget* parent) : QDialog(parent), m_tipo(tipo)
{
    setObjectName(fichas() ? QStringLiteral("Form_import") : QStringLiteral("Form_importDeb"));
    setWindowTitle(fichas() ? QStringLiteral("Importação de Fichas tempo") : QStringLiteral("Importação de Debites"));
    resize(900, 480);
    auto* raiz = new QVBoxLayout(this);
    auto* linhaPath = new QHBoxLayout;
    linhaPath->addWidget(new QLabel(fichas() ? QStringLiteral("Path do Arquivo") : QStringLiteral("Diretório do Arquivo"), this));
    edtPath = new QLineEdit(this);
    edtPath->setObjectName(QStringLiteral("edtPath"));
    linhaPath->addWidget(edtPath, 1);
    auto* btnProcura = botaoImportacao(this, "btnProcura", QStringLiteral("..."));
    linhaPath->addWidget(btnProcura);
    raiz->addLayout(linhaPath);
    auto* botoes = new QHBoxLayout;
    btnAbrir = botaoImportacao(this, "btnAbrir", QStringLiteral("&Abrir"));
    btnTransferir = botaoImportacao(this, "btnTransferir", QStringLiteral("&Transferir"));
    btnApagar = botaoImportacao(this, "btnApagar", QStringLiteral("&Apagar"));
    auto* btnSair = botaoImportacao(this, "btnSair", QStringLiteral("&Sair"));
    btnTransferir->setEnabled(false);
    for (QPushButton* b : {btnAbrir, btnTransferir, btnApagar, btnSair}) botoes->addWidget(b);
    botoes->addStretch();
    raiz->addLayout(botoes);
    grdImportadas = new QTableWidget(this);
    grdImportadas->setObjectName(QStringLiteral("grdImportadas"));
    grdImportadas->setColumnCount(int(colunasImportacao(fichas()).size()));
    grdImportadas->setHorizontalHeaderLabels(colunasImportacao(fichas()));
    grdImportadas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdImportadas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdImportadas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdImportadas->verticalHeader()->hide();
    grdImportadas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    raiz->addWidget(grdImportadas, 1);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { procuraArquivo(); });
    ui::conecta(btnAbrir, &QPushButton::clicked, this, [this] { Abrir(); });
    ui::conecta(btnTransferir, &QPushButton::clicked, this, [this] { Transferir(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { Apagar(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
}

void TelaImportacaoTransferencia::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control, as in the other data screens.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TelaImportacaoTransferencia::procuraArquivo()
{
    const QString escolhido = ui::prompts().openFile(QStringLiteral("Arquivo de transferencia"), edtPath->text(),
                                                     QStringLiteral("Arquivos Transf (*.txt)"));
    if (!escolhido.isEmpty()) edtPath->setText(escolhido);
}

void TelaImportacaoTransferencia::Abrir()
{
    const QString caminho = edtPath->text().trimmed();
    if (caminho.isEmpty()) return;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ui::error(fichas() ? QStringLiteral("Tabela ") + caminho + QStringLiteral(" não pode ser aberta. A operação será cancelada.")
                           : QStringLiteral("Tabela ") + caminho + QStringLiteral(" nao pode ser aberta, operação cancelada."));
        btnTransferir->setEnabled(false);
        return;
    }
    m_marca = MarcaImportacao(QDateTime::currentDateTime());
    mostraImportadas();
    btnTransferir->setEnabled(true);
}

void TelaImportacaoTransferencia::Transferir()
{
    if (!ui::confirm(fichas() ? QStringLiteral("Confirma a importação das fichas?") : QStringLiteral("Confirma a Importação dos debites?")))
        return; // declined: nothing is imported, written or offered
    ContextoTransferencia c;
    c.usuario = usuarioImportacao();
    c.agora = QDateTime::currentDateTime();
    if (fichas()) c.dataLiberada = [](const QDate& d) { return DataLiberadaNoFechamento(AmbienteAtualFicha(), d, true); };
    else c.dataLiberada = dataDebiteLiberada;
    ResultadoTransferencia r;
    {
        ui::ProgressoCancelavel progresso(this, QStringLiteral("Importação"), fichas() ? QStringLiteral("Importando as fichas...")
                                                         : QStringLiteral("Importando os debites..."));
        c.andamento = {[&](qint64 feitos, qint64 total) { progresso.avanca(feitos, total); },
                       [&] { return progresso.cancelado(); }};
        r = ImportaTransferencia(core::database(), m_tipo, edtPath->text().trimmed(), c);
    }
    if (r.cancelada) {
        ui::information(QStringLiteral("Importação cancelada. Nenhum registro foi importado."));
        return;
    }
    if (!r.recusas.isEmpty())
        ui::warning(QStringLiteral("Registros importados: %1. Registros não importados:\n").arg(r.numeros.size()) +
                    r.recusas.join(QLatin1Char('\n')));
    if (!r.erroLeitura.isEmpty()) ui::error(r.erroLeitura);
    ui::information(fichas() ? QStringLiteral("Importação finalizada!")
                             : QStringLiteral("Importação finalizada. Se não houveram erros, os debites importados hoje estarão na Tela."));
    core::GravaSegNaConexao(core::database(), c.usuario.login, QStringLiteral("Importar"), QStringLiteral("Final"), r.marca,
                            QString::number(r.numeros.size()), r.ultimoCliente, r.total);
    if (ui::confirm(fichas() ? QStringLiteral("Gerar o débito de importação em Conta Corrente?")
                             : QStringLiteral("Gerar o Débito de importação em conta corrente ?"))) {
        ui_common::TelaBaixasCC* conta = nullptr;
        if (QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrm_baixasCC"), this, conta)) {
            conta->inicia(QStringLiteral("P"), r.listaNumeros, r.ultimoCliente, r.total);
            ui_common::showModal(w);
        }
    }
    m_marca = r.marca;
    mostraImportadas();
    if (fichas()) btnTransferir->setEnabled(false);
}

void TelaImportacaoTransferencia::Apagar()
{
    const int linha = grdImportadas->currentRow();
    if (linha < 0 || !grdImportadas->item(linha, 0)) return;
    const int numero = grdImportadas->item(linha, 0)->text().toInt();
    if (!ui::confirm(fichas() ? QStringLiteral("Deseja relamente apagar esta Ficha Importada?")
                              : QStringLiteral("Deseja relamente apagar este debite Importado?")))
        return;
    db::Database& db = core::database();
    if (fichas()) {
        if (const std::optional<FichaTempo> lida = LeFicha(db, numero)) ApagaFichaTempo(db, *lida, usuarioImportacao());
    } else {
        ApagaDebiteImportado(db, numero, core::session().userCode);
    }
    mostraImportadas();
}

void TelaImportacaoTransferencia::mostraImportadas()
{
    const std::vector<LinhaImportada> linhas =
        ListaImportadas(core::database(), fichas() ? TabelaImportada::Fichas : TabelaImportada::Debites, m_marca);
    grdImportadas->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const QStringList celulas = celulasImportacao(linhas[size_t(i)], fichas());
        for (int c = 0; c < celulas.size(); ++c) grdImportadas->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    if (!linhas.empty()) grdImportadas->setCurrentCell(0, 0);
}

} // namespace lavrix::timesheets
