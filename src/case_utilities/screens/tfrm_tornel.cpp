#include "case_utilities/screens/tfrm_tornel.h"

#include "case_utilities/rules/geracaotornel.h"
#include "core/services/estadomenu.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafichatornel.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

// The listed records as the grid shows them.
class ModeloTornel : public QAbstractTableModel {
public:
    explicit ModeloTornel(QObject* pai) : QAbstractTableModel(pai) {}
    void carrega(const std::vector<RegistroTornel>* linhas)
    {
        beginResetModel();
        m_linhas = linhas;
        endResetModel();
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || !m_linhas ? 0 : int(m_linhas->size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(campos().size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || !m_linhas || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        const RegistroTornel& r = m_linhas->at(size_t(i.row()));
        switch (i.column()) {
        case 0: return r.dia;
        case 1: return r.hora;
        case 2: return r.tempoAtivo;
        case 3: return r.aplicacao;
        case 4: return r.projeto;
        case 5: return r.detalhe;
        case 6: return r.classe;
        default: return r.exportado ? QStringLiteral("SIM") : QString();
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || s < 0 || s >= campos().size()) return {};
        if (role == Qt::UserRole) return campos().at(s).first;
        if (role == Qt::DisplayRole) return campos().at(s).second;
        return {};
    }
    static const QList<QPair<QString, QString>>& campos()
    {
        static const QList<QPair<QString, QString>> c{
            {QStringLiteral("Data"), QStringLiteral("Data")},         {QStringLiteral("Hora"), QStringLiteral("Hora")},
            {QStringLiteral("tempoativo"), QStringLiteral("Tempo Ativo")}, {QStringLiteral("Aplicacao"), QStringLiteral("Aplicacao")},
            {QStringLiteral("Projeto"), QStringLiteral("Projeto")},   {QStringLiteral("Detalhe"), QStringLiteral("Detalhe")},
            {QStringLiteral("Classe"), QStringLiteral("Classe")},     {QStringLiteral("Exportado"), QStringLiteral("Gerado")}};
        return c;
    }

private:
    const std::vector<RegistroTornel>* m_linhas = nullptr;
};

namespace {

template <class T>
T* nomeTornel(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QPushButton* botaoTornel(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = nomeTornel(new QPushButton(texto, pai), nome);
    b->setAutoDefault(false);
    return b;
}

const char* const kItemFichasTornel = "FichasTempo1";

} // namespace

TFrm_Tornel::TFrm_Tornel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Tornel"));
    setWindowTitle(QStringLiteral("Integraçâo com o Tornel"));
    auto* raiz = new QVBoxLayout(this);

    auto* filtros = new QGridLayout;
    DDini = nomeTornel(new QLineEdit(this), "DDini");
    DDini->setInputMask(QStringLiteral("99/99/9999;_"));
    DDini->setFixedWidth(100);
    Eapl = nomeTornel(new QLineEdit(this), "Eapl");
    Euser = nomeTornel(new QLineEdit(this), "Euser");
    filtros->addWidget(new QLabel(QStringLiteral("Data Inicio"), this), 0, 0);
    filtros->addWidget(DDini, 1, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Aplicação"), this), 0, 1);
    filtros->addWidget(Eapl, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Detalhe que contenha"), this), 0, 2);
    filtros->addWidget(Euser, 1, 2);
    RDexportado = nomeTornel(new QGroupBox(QStringLiteral("Registros: "), this), "RDexportado");
    auto* opcoes = new QHBoxLayout(RDexportado);
    rbTodos = nomeTornel(new QRadioButton(QStringLiteral("Todos"), RDexportado), "rbTodos");
    rbGeradas = nomeTornel(new QRadioButton(QStringLiteral("Com FT Já Geradas"), RDexportado), "rbGeradas");
    rbNaoGeradas = nomeTornel(new QRadioButton(QStringLiteral("Sem FT Já Geradas"), RDexportado), "rbNaoGeradas");
    opcoes->addWidget(rbTodos);
    opcoes->addWidget(rbGeradas);
    opcoes->addWidget(rbNaoGeradas);
    rbNaoGeradas->setChecked(true);
    filtros->addWidget(RDexportado, 0, 3, 2, 1);
    Btdados = botaoTornel(this, "Btdados", QStringLiteral("&Buscar"));
    filtros->addWidget(Btdados, 1, 4);
    filtros->setColumnStretch(1, 1);
    filtros->setColumnStretch(2, 1);
    raiz->addLayout(filtros);

    auto* acoes = new QHBoxLayout;
    Button1 = botaoTornel(this, "Button1", QStringLiteral("&Cancelar Geração"));
    acoes->addWidget(Button1);
    acoes->addStretch(1);
    auto* dica = new QLabel(QStringLiteral("Selecione os registros listados na busca e clique\n"
                                           "em \"Gerar FT\" para que sejam convertidos em Ficha Tempo."),
                            this);
    acoes->addWidget(dica);
    BitBtn1 = botaoTornel(this, "BitBtn1", QStringLiteral("&Gerar FT"));
    acoes->addWidget(BitBtn1);
    auto* marcas = new QVBoxLayout;
    Ckapl = nomeTornel(new QCheckBox(QStringLiteral("Migrar Aplicação p/ Obs."), this), "Ckapl");
    CkDet = nomeTornel(new QCheckBox(QStringLiteral("Migrar Detalhe p/ Obs."), this), "CkDet");
    Ckapl->setChecked(true);
    CkDet->setChecked(true);
    marcas->addWidget(Ckapl);
    marcas->addWidget(CkDet);
    acoes->addLayout(marcas);
    raiz->addLayout(acoes);

    cxGrid1 = nomeTornel(new ui_common::Grid(this), "cxGrid1");
    m_modelo = new ModeloTornel(cxGrid1);
    cxGrid1->setSourceModel(m_modelo);
    ui_common::ConfiguraGrid(cxGrid1);
    cxGrid1->setMultiSelect(true);
    cxGrid1->setGroupBoxVisible(true);
    cxGrid1->setColumnWidth(cxGrid1->columnByField(QStringLiteral("Data")), 90);
    cxGrid1->setColumnWidth(cxGrid1->columnByField(QStringLiteral("tempoativo")), 85);
    cxGrid1->setColumnWidth(cxGrid1->columnByField(QStringLiteral("Aplicacao")), 160);
    cxGrid1->setColumnWidth(cxGrid1->columnByField(QStringLiteral("Detalhe")), 320);
    cxGrid1->setSort(cxGrid1->columnByField(QStringLiteral("Data")), Qt::DescendingOrder);
    raiz->addWidget(cxGrid1, 1);
    resize(1000, 560);

    ui_common::DesabilitaMinimizar(this);
    ui::conecta(Btdados, &QPushButton::clicked, this, [this] { BtdadosClick(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(DDini, &QLineEdit::textEdited, this, [this](const QString&) { fechaLista(); });
}

TFrm_Tornel::~TFrm_Tornel() = default;

void TFrm_Tornel::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    QTimer::singleShot(0, this, [this] { ui::executa(this, [this] { FormShow(); }); });
}

void TFrm_Tornel::done(int r)
{
    m_registros.clear();
    m_modelo->carrega(nullptr);
    m_conexao.reset();
    QDialog::done(r);
}

void TFrm_Tornel::FormShow()
{
    DDini->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_conexao.reset();
    m_config = LeConfiguracaoTornel(CaminhoConfiguracaoTornel());
    if (m_config.estado == ConfiguracaoTornel::Estado::NaoEncontrada) {
        ui::error(QStringLiteral("O arquivo tessaradm.cfg não foi encontrado no diretório do Lavrix."));
        reject();
        return;
    }
    if (m_config.estado == ConfiguracaoTornel::Estado::Ilegivel) {
        ui::error(QStringLiteral("O arquivo tessaradm.cfg não pôde ser lido."));
        reject();
        return;
    }
    m_usuario = UsuarioTornel();
    try {
        m_conexao = std::make_unique<ConexaoTornel>(TextoConexaoTornel(m_config));
    } catch (const ErroTornel&) {
        ui::error(QStringLiteral("Não foi possível conectar ao banco de dados. ") + EnderecoTornel(m_config));
        reject();
        return;
    }
    BtdadosClick();
}

void TFrm_Tornel::fechaLista()
{
    m_registros.clear();
    m_modelo->carrega(nullptr);
}

void TFrm_Tornel::BtdadosClick()
{
    if (!m_conexao) {
        ui::error(QStringLiteral("database ") + EnderecoTornel(m_config) + QStringLiteral(". Não conectado"));
        return;
    }
    FiltroTornel f;
    f.dia = QDate::fromString(DDini->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!f.dia.isValid()) {
        ui::error(QStringLiteral("Data inválida!"));
        DDini->setFocus();
        return;
    }
    f.usuario = m_usuario;
    f.aplicacao = Eapl->text();
    f.detalhe = Euser->text();
    f.exportados = rbTodos->isChecked()     ? FiltroTornel::Exportados::Todos
                   : rbGeradas->isChecked() ? FiltroTornel::Exportados::Gerados
                                            : FiltroTornel::Exportados::NaoGerados;
    fechaLista();
    m_registros = BuscaRegistrosTornel(m_conexao->db(), f);
    m_modelo->carrega(&m_registros);
}

QList<RegistroTornel> TFrm_Tornel::selecionados() const
{
    QList<RegistroTornel> r;
    QList<int> vistos;
    if (QItemSelectionModel* sel = cxGrid1->view()->selectionModel())
        for (const QModelIndex& i : sel->selectedRows()) {
            const QModelIndex fonte = cxGrid1->gridModel()->sourceIndex(i);
            if (!fonte.isValid() || vistos.contains(fonte.row()) || size_t(fonte.row()) >= m_registros.size()) continue;
            vistos << fonte.row();
            r << m_registros.at(size_t(fonte.row()));
        }
    return r;
}

void TFrm_Tornel::BitBtn1Click()
{
    const QList<RegistroTornel> escolhidos = selecionados();
    if (escolhidos.isEmpty()) {
        ui::error(QStringLiteral("Nenhum registro foi selecionado."));
        return;
    }
    if (!m_conexao) {
        ui::error(QStringLiteral("database ") + EnderecoTornel(m_config) + QStringLiteral(". Não conectado"));
        return;
    }
    const FichaDoTornel ficha = MontaFichaTornel(escolhidos, Ckapl->isChecked(), CkDet->isChecked());
    MarcaRegistrosTornel(m_conexao->db(), escolhidos, m_usuario, true);
    abreFicha(ficha.tempo, DDini->text().trimmed(), ficha.observacao);
    accept();
}

void TFrm_Tornel::abreFicha(const QString& tempo, const QString& data, const QString& obs)
{
    const QString tela = QStringLiteral("TForm_ficha");
    const QString item = QString::fromLatin1(kItemFichasTornel);
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    const bool aberta = menu && !menu->itemHabilitado(item);
    QWidget* w = aberta ? menu->mostraTelaAberta(tela) : ui_common::createScreen(QStringLiteral("TForm_ficha"), nullptr);
    if (!w) return;
    auto* ficha = dynamic_cast<ui_common::TelaFichaTornel*>(w);
    if (!ficha) {
        if (!aberta) delete w;
        ui_common::tellNotAvailable();
        return;
    }
    ficha->iniciaTornel(tempo, data, obs);
    if (aberta) return;
    if (menu) menu->mostraTela(item, tela, w);
    else w->show();
}

void TFrm_Tornel::Button1Click()
{
    const QList<RegistroTornel> escolhidos = selecionados();
    if (escolhidos.isEmpty()) {
        ui::error(QStringLiteral("Nenhum registro foi selecionado."));
        return;
    }
    if (!m_conexao) {
        ui::error(QStringLiteral("database ") + EnderecoTornel(m_config) + QStringLiteral(". Não conectado"));
        return;
    }
    MarcaRegistrosTornel(m_conexao->db(), escolhidos, m_usuario, false);
}

} // namespace lavrix::case_utilities
