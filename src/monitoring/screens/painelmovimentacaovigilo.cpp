#include "monitoring/screens/painelmovimentacaovigilo.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "core/routines/datas.h"
#include "core/services/agendaprazos.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/data/listasmonitoramento.h"
#include "monitoring/rules/importacaovigilo.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/painelprogresso.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/janelastexto.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QPainter>
#include <QToolButton>
#include <QTreeView>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <functional>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace {

QDate dataDigitadaVigilo(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (!core::DataValida(t, false, true)) return {};
    return QDate::fromString(t, s("dd/MM/yyyy"));
}

QString dataHoraVigilo(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy HH:mm")) : QString(); }

QToolButton* botaoFiltroVigilo(QWidget* pai, const char* nome, const char* legenda, const char* dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(s(legenda));
    b->setToolTip(s(dica));
    return b;
}

// The "Texto" cells: painted as every grid paints them, with an ellipsis
// button at the right whose click shows the event's full text.
class EllipseTextoVigilo : public ui_common::GridCellPainter {
public:
    EllipseTextoVigilo(ui_common::Grid* grade, std::function<void(const QModelIndex&)> aoClicar)
        : ui_common::GridCellPainter(grade), m_aoClicar(std::move(aoClicar)) {}

    static QRect botao(const QRect& celula) { return QRect(celula.right() - 19, celula.top() + 1, 18, celula.height() - 2); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem texto(option);
        texto.rect.setRight(option.rect.right() - 20);
        ui_common::GridCellPainter::paint(painter, texto, index);
        QStyleOptionButton b;
        b.rect = botao(option.rect);
        b.text = s("…");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &b, painter, w);
    }

    bool editorEvent(QEvent* e, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        if (e->type() == QEvent::MouseButtonRelease && botao(option.rect).contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            m_aoClicar(index);
            return true;
        }
        return ui_common::GridCellPainter::editorEvent(e, model, option, index);
    }

private:
    std::function<void(const QModelIndex&)> m_aoClicar;
};

} // namespace

PainelMovimentacaoVigilo::PainelMovimentacaoVigilo(QWidget* parent) : QWidget(parent)
{
    using namespace controles;
    setObjectName(s("TS_Movimentacao"));
    m_filtros = new QWidget(this);
    m_filtros->setObjectName(s("Pnl_Filtros"));
    auto data = [this](const char* nome) {
        QLineEdit* e = edicao(m_filtros, nome, 10);
        e->setPlaceholderText(s("dd/mm/aaaa"));
        e->setProperty("tag", int(ui_common::TagData));
        return e;
    };
    Msk_DtRec_Ini = data("Msk_DtRec_Ini");
    Msk_DtRec_Fim = data("Msk_DtRec_Fim");
    Msk_DtMov_Ini = data("Msk_DtMov_Ini");
    Msk_DtMov_Fim = data("Msk_DtMov_Fim");
    Msk_DtImp_Ini = data("Msk_DtImp_Ini");
    Msk_DtImp_Fim = data("Msk_DtImp_Fim");
    Chq_NaoImportados = marca(m_filtros, "Chq_NaoImportados", "Não importados para pastas");
    Edt_Pasta = edicao(m_filtros, "Edt_Pasta", 50);
    Edt_Processo = edicao(m_filtros, "Edt_Processo", 60);
    Edt_Setor = edicao(m_filtros, "Edt_Setor", 20);
    Edt_Texto = edicao(m_filtros, "Edt_Texto");
    Cb_Tribunal = combo(m_filtros, "Cb_Tribunal");
    Cb_Resposavel = combo(m_filtros, "Cb_Resposavel");
    Cb_Comarca = combo(m_filtros, "Cb_Comarca");
    Cb_Tipo = combo(m_filtros, "Cb_Tipo");
    Cb_Tipo->addItems({s("Andamentos"), s("Peças"), s("Todas")});
    Btn_Pesquisa = botao(m_filtros, "Btn_Pesquisa", "Consulta");
    Btn_Exportar_Distribuicao = botao(this, "Btn_Exportar_Distribuicao", "Exportar registros");
    Btn_Exportar_Distribuicao->setEnabled(false);
    SB_Add_Pasta = botao(this, "SB_Add_Pasta", "Importar para Movimentação");
    SpeedButton3 = botao(this, "SpeedButton3", "Gerar Prazo");
    SB_Multi_Tribunal = botaoFiltroVigilo(m_filtros, "SB_Multi_Tribunal", "+", "Multi-Seleção");
    SB_Multi_Comarca = botaoFiltroVigilo(m_filtros, "SB_Multi_Comarca", "+", "Multi-Seleção");
    SpeedButton6 = botaoFiltroVigilo(m_filtros, "SpeedButton6", "X", "Limpar");
    SpeedButton4 = botaoFiltroVigilo(m_filtros, "SpeedButton4", "X", "Limpar");
    SpeedButton15 = botaoFiltroVigilo(m_filtros, "SpeedButton15", "X", "Limpar");
    SpeedButton5 = botaoFiltroVigilo(m_filtros, "SpeedButton5", "...", "Procura no Arquivo");

    auto par = [this](QLineEdit* a, QLineEdit* b) {
        auto* w = new QWidget(m_filtros);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(new QLabel(s("a"), w));
        l->addWidget(b);
        return w;
    };
    auto linha = [this](QWidget* campo, std::initializer_list<QToolButton*> botoes) {
        auto* w = new QWidget(m_filtros);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(campo, 1);
        for (QToolButton* b : botoes) l->addWidget(b);
        return w;
    };
    auto* f = new QGridLayout(m_filtros);
    auto* esq = new QFormLayout;
    esq->addRow(s("Data Recebimentos Andamentos"), par(Msk_DtRec_Ini, Msk_DtRec_Fim));
    esq->addRow(s("Data de Movimentação"), par(Msk_DtMov_Ini, Msk_DtMov_Fim));
    esq->addRow(s("Data Importado para Pastas"), par(Msk_DtImp_Ini, Msk_DtImp_Fim));
    esq->addRow(QString(), Chq_NaoImportados);
    esq->addRow(s("Número da Pasta"), Edt_Pasta);
    esq->addRow(s("Nº do Processo"), Edt_Processo);
    auto* dir = new QFormLayout;
    dir->addRow(s("Setor de Custo"), linha(Edt_Setor, {SpeedButton5}));
    dir->addRow(s("Local / Tribunal"), linha(Cb_Tribunal, {SB_Multi_Tribunal, SpeedButton6}));
    dir->addRow(s("Responsável"), linha(Cb_Resposavel, {SpeedButton4}));
    dir->addRow(s("Cidade/Comarca"), linha(Cb_Comarca, {SB_Multi_Comarca, SpeedButton15}));
    dir->addRow(s("Tipo"), Cb_Tipo);
    dir->addRow(s("Texto  ( palavras separadas por vírgulas )"), Edt_Texto);
    f->addLayout(esq, 0, 0);
    f->addLayout(dir, 0, 1);
    f->addWidget(Btn_Pesquisa, 1, 1, Qt::AlignRight);

    cxGridVigilo = criaGradeVigilo(this, "cxGridVigilo",
                                   {{"Advogado", "Advogado"},
                                    {"nr_processo", "nr_processo"},
                                    {"sigla_orgao", "Sigla Tribunal"},
                                    {"data_atualizacao", "Data Atualização"},
                                    {"Codigo_Comp", "Pasta"},
                                    {"PrxAudiencia", "Próxima Audiência"},
                                    {"texto_menor", "Texto"},
                                    {"DataMovimento", "Dt.Movimento"},
                                    {"Cliente", "Cliente"},
                                    {"Tribunal", "Tribunal"},
                                    {"Setor", "Setor"},
                                    {"Comarca", "Comarca"},
                                    {"dt_importado", "Data Importado"},
                                    {"Instancia", "Instância"},
                                    {"dt_rec", "Data Recebimento"},
                                    {"Codigo", "Cód.Andamento"}});
    cxGridVigilo->setColumnVisible(cxGridVigilo->columnByField(s("Codigo")), false);
    cxGridVigilo->setMultiSelect(true);
    cxGridVigilo->view()->setItemDelegateForColumn(
        cxGridVigilo->columnByField(s("texto_menor")),
        new EllipseTextoVigilo(cxGridVigilo, [this](const QModelIndex& i) {
            ui::executa(this, [&] { mostraTextoCompleto(cxGridVigilo->gridModel()->sourceIndex(i).row()); });
        }));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(SB_Add_Pasta);
    botoes->addWidget(SpeedButton3);
    m_progresso = new ui::PainelProgresso(this);
    botoes->addWidget(m_progresso, 1);
    botoes->addStretch();
    botoes->addWidget(Btn_Exportar_Distribuicao);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_filtros);
    l->addLayout(botoes);
    l->addWidget(cxGridVigilo, 1);

    ui::conecta(Btn_Pesquisa, &QPushButton::clicked, this, [this] { Btn_PesquisaClick(); });
    ui::conecta(Btn_Exportar_Distribuicao, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(cxGridVigilo); });
    ui::conecta(SB_Add_Pasta, &QPushButton::clicked, this, [this] { SB_Add_PastaClick(); });
    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(Chq_NaoImportados, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) return;
        Msk_DtImp_Ini->clear();
        Msk_DtImp_Fim->clear();
    });
    ui::conecta(cxGridVigilo->view(), &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex&) { mostraTextoCompleto(linhaAtualGrade(cxGridVigilo)); });
    ui::conecta(SB_Multi_Tribunal, &QToolButton::clicked, this, [this] { SB_Multi_TribunalClick(); });
    ui::conecta(SB_Multi_Comarca, &QToolButton::clicked, this, [this] { SB_Multi_ComarcaClick(); });
    ui::conecta(SpeedButton6, &QToolButton::clicked, this, [this] { limpaCombo(Cb_Tribunal, &m_tribunais); });
    ui::conecta(SpeedButton4, &QToolButton::clicked, this, [this] { limpaCombo(Cb_Resposavel, nullptr); });
    ui::conecta(SpeedButton15, &QToolButton::clicked, this, [this] { limpaCombo(Cb_Comarca, &m_cidades); });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this,
                [this] { Edt_Setor->setText(ui_common::escolheCodigo(s("IniciaSet"), Edt_Setor->text())); });
}

void PainelMovimentacaoVigilo::ListarRegistros()
{
    using namespace controles;
    db::Database& db = core::database();
    const QList<ItemCodigo> advogados = ListaFiltro(db, ListaFiltroRegra::Advogados);
    const QList<ItemCodigo> tribunais = ListaFiltro(db, ListaFiltroRegra::Tribunais);
    QList<ItemCodigo> cidades;
    for (const TComarca& c : ListaComarcas(db)) cidades << ItemCodigo{c.cidade, c.cidade + s(" - ") + c.uf};
    preencheCodigos(Cb_Resposavel, advogados, true);
    preencheCodigos(Cb_Tribunal, tribunais, true);
    preencheCodigos(Cb_Comarca, cidades, true);
}

void PainelMovimentacaoVigilo::abrePasta(const QString& pasta)
{
    Edt_Pasta->setText(pasta);
    m_filtros->hide();
}

FiltroEventosVigilo PainelMovimentacaoVigilo::filtro() const
{
    FiltroEventosVigilo f;
    f.recebidoDe = dataDigitadaVigilo(Msk_DtRec_Ini);
    f.recebidoAte = dataDigitadaVigilo(Msk_DtRec_Fim);
    f.movimentoDe = dataDigitadaVigilo(Msk_DtMov_Ini);
    f.movimentoAte = dataDigitadaVigilo(Msk_DtMov_Fim);
    f.importadoDe = dataDigitadaVigilo(Msk_DtImp_Ini);
    f.importadoAte = dataDigitadaVigilo(Msk_DtImp_Fim);
    f.naoImportados = Chq_NaoImportados->isChecked();
    f.pasta = Edt_Pasta->text();
    f.processo = Edt_Processo->text();
    f.setor = Edt_Setor->text();
    auto lista = [](const QComboBox* c) {
        const QString codigo = controles::codigoEscolhido(c);
        return codigo.isEmpty() ? QStringList() : QStringList{codigo};
    };
    f.tribunais = m_tribunais.isEmpty() ? lista(Cb_Tribunal) : m_tribunais;
    f.advogados = lista(Cb_Resposavel);
    f.cidades = m_cidades.isEmpty() ? lista(Cb_Comarca) : m_cidades;
    f.tipo = TipoEventoVigilo(qMax(0, Cb_Tipo->currentIndex()));
    f.palavras = Edt_Texto->text();
    return f;
}

void PainelMovimentacaoVigilo::Btn_PesquisaClick()
{
    ui::MostraMensagem(s("AGUARDE, BUSCANDO INFORMAÇÕES....."));
    try {
        m_eventos = PesquisaEventosVigilo(core::database(), filtro());
    } catch (...) {
        ui::FechaMensagem(s("Fechando...."));
        throw;
    }
    QList<QStringList> linhas;
    for (const EventoVigilo& e : m_eventos)
        linhas << QStringList{e.advogado,
                              e.nrProcesso,
                              e.siglaOrgao,
                              dataHoraVigilo(e.dataAtualizacao),
                              e.pasta,
                              e.prxAudiencia(),
                              e.textoMenor(),
                              dataHoraVigilo(e.dataMovimento),
                              e.cliente,
                              e.tribunal,
                              e.setor,
                              e.comarca,
                              dataHoraVigilo(e.dtImportado),
                              QString::number(e.instancia),
                              dataHoraVigilo(e.dtRec),
                              QString::number(e.codigo)};
    modeloGradeVigilo(cxGridVigilo)->carrega(linhas);
    Btn_Exportar_Distribuicao->setEnabled(!m_eventos.isEmpty());
    ui::FechaMensagem(s("Fechando...."));
}

QList<int> PainelMovimentacaoVigilo::linhasSelecionadas() const
{
    QList<int> r;
    if (QItemSelectionModel* sel = cxGridVigilo->view()->selectionModel())
        for (const QModelIndex& i : sel->selectedRows()) {
            const QModelIndex fonte = cxGridVigilo->gridModel()->sourceIndex(i);
            if (fonte.isValid() && !r.contains(fonte.row())) r << fonte.row();
        }
    if (r.isEmpty() && linhaAtualGrade(cxGridVigilo) >= 0) r << linhaAtualGrade(cxGridVigilo);
    return r;
}

void PainelMovimentacaoVigilo::multiSelecao(QComboBox* combo, QStringList& lista, const char* tabela, const char* chave,
                                            const char* exibido, const char* titulo)
{
    QStringList escolhidos = lista;
    if (!ui_common::abreMultiSelecao(this, s(tabela), s(chave), s(exibido), {}, escolhidos, {s(titulo), false})) return;
    escolhidos.removeAll(QString());
    lista = escolhidos;
    if (!lista.isEmpty()) combo->setCurrentIndex(-1);
    combo->setEnabled(lista.isEmpty());
}

void PainelMovimentacaoVigilo::SB_Multi_TribunalClick()
{
    multiSelecao(Cb_Tribunal, m_tribunais, "Rirod_Tribunais", "codigo", "descricao", "Local / Tribunais");
}

void PainelMovimentacaoVigilo::SB_Multi_ComarcaClick()
{
    multiSelecao(Cb_Comarca, m_cidades, "Rirod_Capitais", "Cidade", "UF", "Comarca \\ Cidade");
}

void PainelMovimentacaoVigilo::limpaCombo(QComboBox* combo, QStringList* lista)
{
    if (lista) lista->clear();
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    combo->setEnabled(true);
}

void PainelMovimentacaoVigilo::mostraTextoCompleto(int linha)
{
    if (linha < 0 || linha >= m_eventos.size()) return;
    ui_common::MostraTexto(TextoEventoVigilo(core::database(), m_eventos[linha].codigo), s("Texto Completo"), this);
}

void PainelMovimentacaoVigilo::SB_Add_PastaClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    const QList<int> linhas = linhasSelecionadas();
    bool mensagens = linhas.size() == 1;
    db::Database& db = core::database();
    const QList<RegraMovPalavra> regras = RegrasMovPalavra(db);
    QList<qlonglong> codigos;
    for (int linha : linhas)
        if (linha < m_eventos.size()) codigos << m_eventos[linha].codigo;
    const QSet<qlonglong> vinculadas = EventosComMovimentacao(db, codigos);
    const QHash<qlonglong, QString> textos = TextosEventosVigilo(db, codigos);
    // Every question before the run writes anything: the run itself asks
    // nothing, so it is one transaction the user can cancel.
    QList<EventoAImportar> plano;
    QString aviso;
    for (int linha : linhas) {
        if (linha >= m_eventos.size()) continue;
        const EventoVigilo& e = m_eventos[linha];
        if (e.dtImportado.isValid() &&
            !ui::confirm(s("Movimentação já importada para a pasta \"") + e.pasta +
                             s("\", deseja importá-la novamente para a aba de movimentações?"),
                         {}, ui::PromptKind::Warning)) {
            mensagens = false;
            continue;
        }
        QString codMov;
        if (!vinculadas.contains(e.codigo)) {
            codMov = CodMovEvento(regras, textos.value(e.codigo));
            if (codMov.isEmpty()) codMov = ui_common::escolheCodigo(s("IniciaTipoMov"), QString());
            if (codMov.trimmed().isEmpty()) {
                aviso = s("Não foi encontrado uma movimentação e nem uma palavra chave para inserir o registro !");
                break;
            }
        }
        plano << EventoAImportar{e, codMov};
    }
    ResultadoImportacaoEventos r;
    if (!plano.isEmpty()) {
        m_progresso->inicia(int(plano.size()));
        const auto termina = qScopeGuard([this] { m_progresso->termina(); });
        r = ImportarMovimentacoes(db, plano, [this](int feitos, int) { return m_progresso->avanca(feitos); });
    }
    if (r.cancelado) {
        ui::information(s("Importação cancelada: nenhum registro foi importado."));
        return;
    }
    if (!r.erro.isEmpty()) {
        ui::error(s("A importação parou por um erro: %1\n%2 registro(s) importado(s).").arg(r.erro).arg(r.importados));
        return;
    }
    if (!aviso.isEmpty()) ui::warning(aviso);
    else if (mensagens && r.importados == 1) ui::information(s("Registro importado com sucesso !"));
}

void PainelMovimentacaoVigilo::SpeedButton3Click()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.size() > 1) {
        ui::warning(s("Favor selecionar somente um registro para importar prazo !"));
        return;
    }
    const int linha = linhaAtualGrade(cxGridVigilo);
    if (linha < 0 || linha >= m_eventos.size() || m_eventos[linha].pasta.trimmed().isEmpty()) return;
    const EventoVigilo& e = m_eventos[linha];
    const int mov = RetCodMovimento(core::database(), e.codigo);
    core::requireService<core::AgendaPrazos>().IniciaExt({}, e.codAdvogado, 0, -1, QString::number(mov), 0, s("inserir"),
                                                         e.pasta);
}

} // namespace lavrix::monitoring
