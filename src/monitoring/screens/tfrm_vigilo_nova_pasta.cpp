#include "monitoring/screens/tfrm_vigilo_nova_pasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeracaopasta.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/session.h"
#include "folders/rules/diferencaspasta.h"
#include "monitoring/data/novapastavigilostore.h"
#include "monitoring/rules/capaprocessovigilo.h"
#include "monitoring/rules/servicovigilo.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/janelastexto.h"
#include "ui_common/seletores.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace novapastatela {

const char* const kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QToolButton* botaoPequeno(QWidget* pai, const char* nome, const char* dica, const char* texto = "...")
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(s(texto));
    b->setToolTip(s(dica));
    return b;
}

QPlainTextEdit* memo(QWidget* pai, const char* nome)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    return m;
}

QStringList textosCombo(const QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
}

// The chooser's first line that contains the text or is contained in it.
void selecionaPorConteudo(QComboBox* c, const QString& texto)
{
    const int i = ItemPorConteudo(textosCombo(c), texto);
    if (i >= 0) c->setCurrentIndex(i);
}

QDateTime dataHoraTexto(const QString& texto)
{
    return QDateTime::fromString(texto.trimmed(), s("dd/MM/yyyy hh:mm:ss"));
}

} // namespace novapastatela

TFrm_Vigilo_Nova_Pasta::TFrm_Vigilo_Nova_Pasta(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TFrm_Vigilo_Nova_Pasta"));
    setWindowTitle(s("Nova Pasta - Vigilo"));
    monta();
    carregaListas();
}

void TFrm_Vigilo_Nova_Pasta::monta()
{
    using namespace controles;
    using novapastatela::botaoPequeno;
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Nº do Processo"), this));
    Edt_Processo = edicao(this, "Edt_Processo", 50);
    topo->addWidget(Edt_Processo, 1);
    QPushButton* consultar = botao(this, "Btn_Consultar", "Consultar");
    topo->addWidget(consultar);
    raiz->addLayout(topo);

    m_abas = new QTabWidget(this);
    m_abas->setObjectName(s("PageControl1"));
    raiz->addWidget(m_abas, 1);

    // "Pasta"
    auto* pasta = new QWidget(m_abas);
    pasta->setObjectName(s("TS_Pasta"));
    auto* g = new QGridLayout(pasta);
    int linha = 0;
    const auto rotulo = [&](const char* t, int col) { g->addWidget(new QLabel(s(t), pasta), linha, col); };
    const auto comBotoes = [&](QWidget* w, std::initializer_list<QWidget*> bs, int col, int span = 1) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w, 1);
        for (QWidget* b : bs) h->addWidget(b);
        g->addLayout(h, linha, col, 1, span);
    };
    // A code with its picker and its read-only name beside it.
    const auto codigoComNome = [&](const char* legenda, const char* nomeCodigo, const char* nomeTexto,
                                   const char* nomeBotao, const char* dica, QLineEdit*& codigo, QLineEdit*& texto) {
        rotulo(legenda, 0);
        codigo = edicao(pasta, nomeCodigo, 20);
        texto = edicao(pasta, nomeTexto);
        texto->setReadOnly(true);
        QToolButton* b = botaoPequeno(pasta, nomeBotao, dica);
        comBotoes(codigo, {b, texto}, 1, 3);
        ++linha;
        return b;
    };
    QToolButton* locCliente = codigoComNome("Cliente", "Edt_Cliente", "Edt_NomeCliente", "SB_Localiza_Cliente",
                                            "Localizar Cliente", Edt_Cliente, Edt_NomeCliente);
    rotulo("Código", 0);
    Edt_Codigo = edicao(pasta, "Edt_Codigo", 20);
    Edt_Numero = edicao(pasta, "Edt_Numero", 20);
    QPushButton* numerar = botao(pasta, "Btn_Numerar_Pasta", "&Numerar");
    comBotoes(Edt_Codigo, {new QLabel(s("Número"), pasta), Edt_Numero, numerar}, 1, 3);
    ++linha;
    QToolButton* locSetor = codigoComNome("Setor", "Edt_Setor", "Edt_DescSetor", "SpeedButton4", "Procura no Arquivo",
                                          Edt_Setor, Edt_DescSetor);
    rotulo("Descrição da Pasta", 0);
    Edt_Descricao = edicao(pasta, "Edt_Descricao", 255);
    g->addWidget(Edt_Descricao, linha, 1, 1, 3);
    ++linha;
    rotulo("Valor da Causa", 0);
    Edt_ValorCausa = edicao(pasta, "Edt_ValorCausa", 30);
    Edt_ValorCausa->setText(s("0,00"));
    g->addWidget(Edt_ValorCausa, linha, 1);
    rotulo("Próxima Audiência", 2);
    Edt_ProximaAudiencia = edicao(pasta, "Edt_ProximaAudiencia");
    Edt_ProximaAudiencia->setReadOnly(true);
    g->addWidget(Edt_ProximaAudiencia, linha, 3);
    ++linha;
    const auto escolha = [&](const char* legenda, const char* nome, const char* nomeLoc, const char* dicaLoc,
                             const char* nomeLimpa, int col) {
        rotulo(legenda, col);
        QComboBox* c = combo(pasta, nome);
        QList<QWidget*> bs;
        if (nomeLoc) bs << botaoPequeno(pasta, nomeLoc, dicaLoc);
        if (nomeLimpa) {
            QToolButton* limpa = botaoPequeno(pasta, nomeLimpa, "Limpar", "X");
            ui::conecta(limpa, &QToolButton::clicked, this, [c] { c->setCurrentIndex(-1); });
            bs << limpa;
        }
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(c, 1);
        for (QWidget* b : std::as_const(bs)) h->addWidget(b);
        g->addLayout(h, linha, col + 1);
        return std::make_pair(c, nomeLoc ? qobject_cast<QToolButton*>(bs.first()) : nullptr);
    };
    auto [adv, locAdv] = escolha("Advogado Responsável", "Cb_Advogado", "SB_LocalizaAdvogado", "Localizar Advogado",
                                 "SB_Limpa_Adv", 0);
    auto [uni, locUni] = escolha("Unidade", "Cb_Unidade", "SB_LocalizaUnidade", "Localizar Unidade", "SB_Limpa_Unidade", 2);
    Cb_Advogado = adv;
    Cb_Unidade = uni;
    ++linha;
    auto [com, locCid] = escolha("Comarca", "Cb_Comarca", "SB_LocalizaCidade", "Localizar Municípios ",
                                 "SB_LimpaComarca", 0);
    Cb_Comarca = com;
    rotulo("UF", 2);
    Cb_UF = combo(pasta, "Cb_UF");
    for (const char* uf : novapastatela::kEstados) Cb_UF->addItem(QString::fromLatin1(uf));
    Cb_UF->setCurrentIndex(-1);
    g->addWidget(Cb_UF, linha, 3);
    ++linha;
    auto [tri, locTri] = escolha("Tribunal ", "Cb_Tribunal", "SB_LocalizaTribunal", "Localizar Tribunais",
                                 "SB_Limpa_Tribunal", 0);
    auto [ins, semLoc] = escolha("Instância", "Cb_Instancia", nullptr, nullptr, "SB_Limpa_Instancia", 2);
    Cb_Tribunal = tri;
    Cb_Instancia = ins;
    (void)semLoc;
    ++linha;
    auto [tip, locTip] = escolha("Tipo de Projeto", "Cb_TipoP", "SB_LocalizaTipoP", "Localizar Tribunais",
                                 "SB_Limpar_Projeto", 0);
    Cb_TipoP = tip;
    rotulo("Vara", 2);
    Cb_Vara = combo(pasta, "Cb_Vara");
    g->addWidget(Cb_Vara, linha, 3);
    ++linha;
    rotulo("Status do Processo : ", 0);
    Cb_Status = combo(pasta, "Cb_Status");
    Cb_Status->addItems({s("Não aplicável"), s("Ativo"), s("Suspenso"), s("Encerrado")});
    Cb_Status->setCurrentIndex(-1);
    g->addWidget(Cb_Status, linha, 1);
    rotulo("Data Cadastro", 2);
    Edt_DataCadastro = edicao(pasta, "Edt_DataCadastro");
    Edt_DataCadastro->setReadOnly(true);
    g->addWidget(Edt_DataCadastro, linha, 3);
    ++linha;
    rotulo("Observação : ", 0);
    Memo_Obs = novapastatela::memo(pasta, "Memo_Obs");
    g->addWidget(Memo_Obs, linha, 1, 1, 3);
    ++linha;
    rotulo("Partes do Processo", 0);
    Memo_Partes = novapastatela::memo(pasta, "Memo_Partes");
    g->addWidget(Memo_Partes, linha, 1);
    rotulo("Advogados do Processo", 2);
    Memo_Advogados = novapastatela::memo(pasta, "Memo_Advogados");
    g->addWidget(Memo_Advogados, linha, 3);
    m_abas->addTab(pasta, s("Pasta"));

    // "Movimentação"
    auto* mov = new QWidget(m_abas);
    mov->setObjectName(s("TS_Movimentacao"));
    auto* mv = new QVBoxLayout(mov);
    Lst_Movimentacao = grade(mov, "Lst_Movimentacao", {s("ID"), s("Data"), s("Descrição")});
    mv->addWidget(Lst_Movimentacao, 1);
    auto* mb = new QHBoxLayout;
    QPushButton* todos = botao(mov, "Sb_MarcaTodos", "Marcar Todos");
    QPushButton* nenhum = botao(mov, "Sb_DesmarcaTodos", "Desmarcar Todos");
    QPushButton* inverte = botao(mov, "SB_Inverter_Selecao", "Inverter seleção");
    QPushButton* detalhar = botao(mov, "SB_Detalhar", "Detalhar");
    for (QPushButton* b : {todos, nenhum, inverte, detalhar}) mb->addWidget(b);
    mb->addStretch(1);
    mv->addLayout(mb);
    m_abas->addTab(mov, s("Movimentação"));
    auto* pecas = new QWidget(m_abas);
    pecas->setObjectName(s("TS_Pecas"));
    m_abas->addTab(pecas, s("Peças"));
    auto* html = new QWidget(m_abas);
    html->setObjectName(s("TS_HTML"));
    m_abas->addTab(html, s("HTML"));

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    QPushButton* criar = botao(this, "Btn_CriarPasta", "Criar Pasta");
    rodape->addWidget(criar);
    raiz->addLayout(rodape);

    ui::conecta(consultar, &QPushButton::clicked, this, [this] { Btn_ConsultarClick(); });
    ui::conecta(numerar, &QPushButton::clicked, this, [this] { Btn_Numerar_PastaClick(); });
    ui::conecta(criar, &QPushButton::clicked, this, [this] { Btn_CriarPastaClick(); });
    ui::conecta(locCliente, &QToolButton::clicked, this, [this] { SB_Localiza_ClienteClick(); });
    ui::conecta(locSetor, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    const auto localiza = [this](QToolButton* b, QComboBox* c, const char* operacao) {
        ui::conecta(b, &QToolButton::clicked, this, [c, operacao] {
            const QString codigo = ui_common::escolheCodigo(s(operacao), controles::codigoEscolhido(c));
            if (!codigo.isEmpty()) controles::selecionaCodigo(c, codigo);
        });
    };
    localiza(locAdv, Cb_Advogado, "IniciaAdvAtivo");
    localiza(locUni, Cb_Unidade, "IniciaUnidade");
    localiza(locTri, Cb_Tribunal, "IniciaTribunais");
    localiza(locTip, Cb_TipoP, "IniciaTipoP");
    ui::conecta(locCid, &QToolButton::clicked, this, [this] {
        const QString cidade = ui_common::escolheCodigo(s("IniciaCapitais"), QString());
        for (int i = 0; i < m_comarcas.size(); ++i)
            if (!cidade.isEmpty() && m_comarcas.at(i).cidade == cidade) {
                Cb_Comarca->setCurrentIndex(i);
                Cb_ComarcaClick();
                return;
            }
    });
    ui::conecta(Cb_Comarca, &QComboBox::activated, this, [this](int) { Cb_ComarcaClick(); });
    ui::conecta(todos, &QPushButton::clicked, this, [this] { marcaMovimentos(0); });
    ui::conecta(nenhum, &QPushButton::clicked, this, [this] { marcaMovimentos(1); });
    ui::conecta(inverte, &QPushButton::clicked, this, [this] { marcaMovimentos(2); });
    ui::conecta(detalhar, &QPushButton::clicked, this, [this] { SB_DetalharClick(); });
    ui::conecta(Lst_Movimentacao, &QTableWidget::cellDoubleClicked, this, [this](int, int) { SB_DetalharClick(); });
}

void TFrm_Vigilo_Nova_Pasta::carregaListas()
{
    db::Database& db = core::database();
    controles::preencheCodigos(Cb_Instancia, ListaInstancias(db), false);
    controles::preencheCodigos(Cb_Tribunal, ListaTribunaisFolha(db), false);
    controles::preencheCodigos(Cb_TipoP, ListaTiposProjetoFolha(db), false);
    controles::preencheCodigos(Cb_Unidade, ListaUnidadesFolha(db), false);
    controles::preencheCodigos(Cb_Advogado, ListaAdvogadosAtivos(db), false);
    controles::preencheCodigos(Cb_Vara, ListaVaras(db), false);
    m_comarcas = ListaComarcas(db);
    Cb_Comarca->clear();
    for (const TComarca& c : std::as_const(m_comarcas)) Cb_Comarca->addItem(c.cidade + s(" - ") + c.uf);
    for (QComboBox* c : {Cb_Instancia, Cb_Tribunal, Cb_TipoP, Cb_Unidade, Cb_Advogado, Cb_Vara, Cb_Comarca})
        c->setCurrentIndex(-1);
}

void TFrm_Vigilo_Nova_Pasta::Btn_ConsultarClick()
{
    const std::optional<ContaVigilo> conta = ContaCapaInstalacao();
    RespostaVigilo r;
    {
        ui::MostraMensagem(s("AGUARDE, CONSULTADO O PROCESSO...."));
        struct Fecha {
            ~Fecha() { ui::FechaMensagem(s("Fechando...")); }
        } fecha;
        r = ServicoVigilo(TransporteServicoLocalInstalacao()).InfoCapaProcesso(conta.value_or(ContaVigilo{}), Edt_Processo->text());
    }
    if (r.tipo == RespostaVigilo::Tipo::Recusada) {
        ui::warning(r.recusa);
        return;
    }
    if (r.tipo == RespostaVigilo::Tipo::ErroHttp) {
        ui::warning(s("Não foi possível validar o usuário e senha no servidor Tessar."));
        return;
    }
    const std::optional<CapaProcessoVigilo> capa = LeCapaProcessoVigilo(r.valor);
    if (capa) preencheCapa(*capa);
}

void TFrm_Vigilo_Nova_Pasta::preencheCapa(const CapaProcessoVigilo& capa)
{
    const CapaNaTela t = LeCapaNaTela(capa);
    Edt_Descricao->setText(t.descricao);
    if (!t.valorCausa.isEmpty()) Edt_ValorCausa->setText(t.valorCausa);
    Edt_DescSetor->setText(t.descricaoSetor);
    Edt_DataCadastro->setText(t.dataCadastro);
    Memo_Obs->setPlainText(t.obs);
    for (int i = 0; i < Cb_UF->count(); ++i)
        if (Cb_UF->itemText(i).compare(t.uf, Qt::CaseInsensitive) == 0) Cb_UF->setCurrentIndex(i);
    novapastatela::selecionaPorConteudo(Cb_Tribunal, t.tribunal);
    novapastatela::selecionaPorConteudo(Cb_Vara, t.vara);
    novapastatela::selecionaPorConteudo(Cb_Comarca, t.comarca);
    novapastatela::selecionaPorConteudo(Cb_Instancia, t.instancia);
    Edt_ProximaAudiencia->setText(t.proximaAudiencia);
    Lst_Movimentacao->setRowCount(0);
    for (const MovimentoCapaLinha& m : t.movimentos) {
        const int l = Lst_Movimentacao->rowCount();
        Lst_Movimentacao->insertRow(l);
        auto* id = new QTableWidgetItem(m.id);
        id->setFlags(id->flags() | Qt::ItemIsUserCheckable);
        id->setCheckState(Qt::Unchecked);
        Lst_Movimentacao->setItem(l, 0, id);
        controles::celula(Lst_Movimentacao, l, 1, m.data);
        controles::celula(Lst_Movimentacao, l, 2, m.descricao);
    }
    Memo_Partes->setPlainText(t.partes);
    Memo_Advogados->setPlainText(t.advogados);
    // The client: a later party's match overwrites an earlier one.
    for (const ParteCapaVigilo& p : capa.partes)
        if (const std::optional<ClienteProposto> c = ClienteDaParte(core::database(), p.nome, p.nome2)) {
            Edt_Cliente->setText(c->codigo);
            Edt_NomeCliente->setText(c->nome);
        }
    if (!Edt_Cliente->text().trimmed().isEmpty()) Btn_Numerar_PastaClick();
}

void TFrm_Vigilo_Nova_Pasta::Btn_Numerar_PastaClick()
{
    if (Edt_Cliente->text().trimmed().isEmpty() || Edt_NomeCliente->text().trimmed().isEmpty()) {
        ui::warning(s("Favor selecionar o cliente !"));
        return;
    }
    QString codigo = Edt_Cliente->text().trimmed();
    QString numero, mensagem;
    if (core::GeraNumeroPasta(codigo, numero, mensagem, controles::codigoEscolhido(Cb_TipoP), Cb_UF->currentText(),
                              controles::codigoEscolhido(Cb_Tribunal), Edt_Setor->text().trimmed(), false)) {
        Edt_Codigo->setText(codigo);
        Edt_Numero->setText(numero);
    }
}

NovaPastaVigilo TFrm_Vigilo_Nova_Pasta::dados() const
{
    NovaPastaVigilo n;
    n.processo = Edt_Processo->text();
    n.cliente = Edt_Cliente->text().trimmed();
    n.nomeCliente = Edt_NomeCliente->text();
    n.setor = Edt_Setor->text().trimmed();
    n.descricaoSetor = Edt_DescSetor->text();
    n.codigo = Edt_Codigo->text().trimmed();
    n.numero = Edt_Numero->text().trimmed();
    n.descricao = Edt_Descricao->text();
    n.obs = Memo_Obs->toPlainText();
    n.status = Cb_Status->currentText();
    n.valorCausa = Edt_ValorCausa->text();
    n.advogado = controles::codigoEscolhido(Cb_Advogado);
    n.unidade = controles::codigoEscolhido(Cb_Unidade);
    n.tipoProjeto = controles::codigoEscolhido(Cb_TipoP);
    n.uf = Cb_UF->currentText();
    const int comarca = Cb_Comarca->currentIndex();
    n.comarca = comarca >= 0 && comarca < m_comarcas.size() ? m_comarcas.at(comarca).cidade : QString();
    n.tribunal = controles::codigoEscolhido(Cb_Tribunal);
    n.instancia = controles::codigoEscolhido(Cb_Instancia);
    n.proximaAudiencia = novapastatela::dataHoraTexto(Edt_ProximaAudiencia->text());
    return n;
}

bool TFrm_Vigilo_Nova_Pasta::CriarPasta()
{
    const NovaPastaVigilo n = dados();
    if (const std::optional<QString> falta = FaltaNaNovaPasta(n)) {
        ui::warning(*falta);
        return false;
    }
    db::Database& db = core::database();
    const QString pasta = n.codigo + QLatin1Char('-') + n.numero;
    if (PastaCadastrada(db, pasta)) {
        ui::warning(s("Atenção, foi encontrada uma pasta com a númeração ") + pasta +
                    s(" no banco de dados.\nFavor gerar um novo número !."));
        return false;
    }
    if (!ui::confirm(s("Deseja realmente criar a pasta ?"), s("Atenção"))) return false;
    ResultadoNovaPasta r;
    {
        ui::MostraMensagem(s("AGUARDE, CRIANDO A PASTA ( Vigilo )....."));
        struct Fecha {
            ~Fecha() { ui::FechaMensagem(s("Fechando.....")); }
        } fecha;
        r = CriaPastaVigilo(db, n, core::session().userCode, core::session().lawyerCode);
    }
    using Situacao = ResultadoNovaPasta::Situacao;
    if (r.situacao == Situacao::Duplicada) {
        ui::warning(r.mensagem);
        return false;
    }
    if (r.situacao == Situacao::Erro) {
        ui::error(r.mensagem);
        return false;
    }
    for (const QString& f : std::as_const(r.falhas)) ui::error(f);
    m_criou = true;
    m_pasta = r.pasta;
    return true;
}

void TFrm_Vigilo_Nova_Pasta::Btn_CriarPastaClick()
{
    if (!CriarPasta()) return;
    ui::information(s("Pasta criada com sucesso !"));
    accept();
}

void TFrm_Vigilo_Nova_Pasta::SB_Localiza_ClienteClick()
{
    const bool qualquer =
        folders::TemDiferenca(core::datamGer().instalacao(), folders::DiferencaPasta::ClienteQualquerNaInsercao);
    const QString codigo = ui_common::escolheCodigo(qualquer ? s("Iniciacli") : s("IniciaCliAtivos"), Edt_Cliente->text());
    Edt_Cliente->setText(codigo);
    Edt_NomeCliente->setText(NomeClienteCodigo(core::database(), codigo.trimmed()));
}

void TFrm_Vigilo_Nova_Pasta::SpeedButton4Click()
{
    const QString codigo = ui_common::escolheCodigo(s("IniciaSetAtivos"), Edt_Setor->text());
    Edt_Setor->setText(codigo);
    Edt_DescSetor->setText(DescricaoSetorCodigo(core::database(), codigo.trimmed()));
}

void TFrm_Vigilo_Nova_Pasta::Cb_ComarcaClick()
{
    const int i = Cb_Comarca->currentIndex();
    if (i < 0 || i >= m_comarcas.size()) return;
    Cb_UF->setCurrentIndex(Cb_UF->findText(m_comarcas.at(i).uf));
}

void TFrm_Vigilo_Nova_Pasta::marcaMovimentos(int modo)
{
    for (int l = 0; l < Lst_Movimentacao->rowCount(); ++l) {
        QTableWidgetItem* it = Lst_Movimentacao->item(l, 0);
        if (!it) continue;
        const bool marcado = it->checkState() == Qt::Checked;
        const bool novo = modo == 0 ? true : modo == 1 ? false : !marcado;
        it->setCheckState(novo ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrm_Vigilo_Nova_Pasta::SB_DetalharClick()
{
    const int l = Lst_Movimentacao->currentRow();
    if (l < 0 || !Lst_Movimentacao->item(l, 2)) return;
    ui_common::MostraTexto(Lst_Movimentacao->item(l, 2)->text(), s("Movimentação"), this);
}

void TFrm_Vigilo_Nova_Pasta::done(int r)
{
    if (m_criou && !m_perguntou) {
        m_perguntou = true;
        perguntaAbrir();
    }
    QDialog::done(r);
}

void TFrm_Vigilo_Nova_Pasta::perguntaAbrir()
{
    if (!ui::confirm(s("Deseja abrir a pasta criada ?"), s("Pastas"))) return;
    if (QWidget* w = core::requireService<core::FormPastas>().abreext(m_pasta)) w->show();
}

} // namespace lavrix::monitoring
