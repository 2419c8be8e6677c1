/*
 * Gathers the filters of a folder search from typed edits, combos and multi-selections and turns
 * them into one FiltroPastasRegra. The constructor lays out the grid and wires the buttons but
 * leaves the code combos and Cbx_Status empty; NovaRegra() fills them from the database, so it has
 * to run before the user can choose there. The code filters share one mechanism:
 * montaFiltroCodigos() adds an entry to m_filtros, its slots keep that entry's codes current, and
 * filtro() copies them out through a pointer to member. The client is handled separately, with
 * m_clientes beside Edt_Cliente. Executar only emits a signal, so its receiver has to ask for
 * filtro() itself.
 */
#include "monitoring/screens/painelconsultaregra.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "folders/record/tpastas.h"
#include "folders/rules/diferencaspasta.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/rules/numeroprocessocnj.h"
#include "ui_common/decoracao.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace consultaregra {

QToolButton* botaoPequeno(QWidget* pai, const QString& nome, const QString& legenda, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(legenda);
    b->setToolTip(dica);
    return b;
}

// A typed date of the period; nullopt when typed but not a date.
std::optional<QDate> dataDigitada(const QString& texto)
{
    // Blank text is not an error: it gives a filled optional holding an invalid QDate, which
    // filtro() takes as a limit left out. A nullopt is kept for text that cannot be used.
    if (texto.trimmed().isEmpty()) return QDate();
    const auto dt = core::TextoParaDataHora(texto);
    // A text that converts to day zero is refused just like one that does not convert at all.
    if (!dt || dt->date() == core::DiaZero()) return std::nullopt;
    return dt->date();
}

// Reads the text by Brazilian rules, point for thousands and comma for decimals, so "1.234,56"
// gives 1234.56. Blank text fails the conversion and gives nullopt; unlike a date, an amount
// cannot be left out.
std::optional<double> valorDigitado(const QString& texto)
{
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace consultaregra

PainelConsultaRegra::PainelConsultaRegra(QWidget* parent) : QWidget(parent)
{
    using namespace controles;
    using consultaregra::botaoPequeno;
    setObjectName(s("TS_Consulta"));
    auto* grade = new QGridLayout;
    // The next free row. rotulo() writes to column 0 without advancing, and the last item placed
    // on a row does linha++, so a new item for an existing row must be added before that
    // increment.
    int linha = 0;
    const auto rotulo = [&](const char* texto) { grade->addWidget(new QLabel(s(texto), this), linha, 0); };

    auto* datas = new QGroupBox(s("Usar data de : "), this);
    datas->setObjectName(s("RG_Usar_Data"));
    auto* ld = new QHBoxLayout(datas);
    auto* grupo = new QButtonGroup(datas);
    // The order matters: filtro() casts a button's position in m_usarData straight to
    // DataPesquisa, so the buttons must follow the values of that enum.
    const char* datasNomes[][2] = {{"RB_Nao_Usar", "Não Usar"},
                                   {"RB_Cadastro_Pasta", "Cadastro da Pasta"},
                                   {"RB_Entrada_Processo", "Data Entrada Processo"},
                                   {"RB_Movimentacao", "Data de Movimentação"}};
    for (const auto& d : datasNomes) {
        auto* r = new QRadioButton(s(d[1]), datas);
        r->setObjectName(QString::fromLatin1(d[0]));
        grupo->addButton(r);
        ld->addWidget(r);
        m_usarData << r;
    }
    // With one button checked from the start in an exclusive group, filtro() always finds a
    // choice.
    m_usarData.first()->setChecked(true);
    Edt_Inicio = edicao(this, "Edt_Inicio", 10);
    Edt_Fim = edicao(this, "Edt_Fim", 10);
    for (QLineEdit* e : {Edt_Inicio, Edt_Fim}) e->setProperty("tag", int(ui_common::TagData));
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(s("Início"), this));
    periodo->addWidget(Edt_Inicio);
    periodo->addWidget(new QLabel(s("Fim"), this));
    periodo->addWidget(Edt_Fim);
    periodo->addWidget(datas, 1);
    grade->addLayout(periodo, linha++, 0, 1, 4);

    rotulo("Cliente (CPF/CGC)");
    Edt_Cliente = edicao(this, "Edt_Cliente");
    auto* btnCliente = botaoPequeno(this, s("Btn_Cliente"), s("..."), s("Procura cliente"));
    auto* multiCli = botaoPequeno(this, s("Btn_Multi_Cliente"), s("+"), s("Multi-Seleção"));
    auto* limpaCli = botaoPequeno(this, s("Btn_Limpa_Cliente"), s("X"), s("Limpar"));
    auto* lc = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnCliente), static_cast<QWidget*>(multiCli), static_cast<QWidget*>(limpaCli)})
        lc->addWidget(w);
    grade->addWidget(Edt_Cliente, linha, 1);
    grade->addLayout(lc, linha++, 2);
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] {
        // While the edit is disabled it holds the marker "Multi-Seleção" and not a code, so the
        // search then gets an empty starting value.
        const QString codigo = ui_common::escolheCodigo(s("Iniciacli"), Edt_Cliente->isEnabled() ? Edt_Cliente->text() : QString());
        if (codigo.isEmpty()) return;
        // The multi-selection goes first: filtro() prefers m_clientes, so codes left there would
        // hide the one set on the next line.
        limpaCliente();
        Edt_Cliente->setText(codigo);
    });
    ui::conecta(multiCli, &QToolButton::clicked, this, [this] { multiCliente(); });
    ui::conecta(limpaCli, &QToolButton::clicked, this, [this] {
        // limpaCliente() erases the text only when it is the multi-selection marker, so a typed
        // code needs the clear() that follows.
        limpaCliente();
        Edt_Cliente->clear();
    });

    rotulo("Setor de Custo");
    Edt_Setor = edicao(this, "Edt_Setor");
    auto* btnSetor = botaoPequeno(this, s("Btn_Setor"), s("..."), s("Procura setor de custo"));
    grade->addWidget(Edt_Setor, linha, 1);
    grade->addWidget(btnSetor, linha++, 2);
    ui::conecta(btnSetor, &QToolButton::clicked, this,
                [this] { Edt_Setor->setText(ui_common::escolheCodigo(s("IniciaSet"), Edt_Setor->text())); });

    rotulo("Status");
    Cbx_Status = combo(this, "Cbx_Status");
    grade->addWidget(Cbx_Status, linha++, 1);

    using L = ListaFiltroRegra;
    // Without a table name the filter gets no "+" button, so it holds one code at most, the one
    // chosen in the combo.
    montaFiltroCodigos(grade, linha++, "Responsavel", "Responsável", L::Advogados, &FiltroPastasRegra::advogados, nullptr, nullptr, nullptr);
    montaFiltroCodigos(grade, linha++, "Unidade", "Unidade", L::Unidades, &FiltroPastasRegra::unidades, "rirod_unidade", "codigo", "descricao", "Unidade");

    rotulo("Número Pasta");
    Edt_Pasta = edicao(this, "Edt_Pasta");
    grade->addWidget(Edt_Pasta, linha++, 1);
    rotulo("Número do Processo");
    Edt_Processo = edicao(this, "Edt_Processo");
    grade->addWidget(Edt_Processo, linha++, 1);
    rotulo("Contrato");
    Edt_Contrato = edicao(this, "Edt_Contrato");
    auto* btnContrato = botaoPequeno(this, s("Btn_Contrato"), s("..."), s("Procura contrato"));
    grade->addWidget(Edt_Contrato, linha, 1);
    grade->addWidget(btnContrato, linha++, 2);
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        // The contract search receives a client only when a single one is in the edit; with a
        // multi-selection it receives an empty one.
        const QString cliente = m_clientes.isEmpty() && Edt_Cliente->isEnabled() ? Edt_Cliente->text().trimmed() : QString();
        if (const auto c = ui_common::escolheContrato(cliente, Edt_Contrato->text(), false)) Edt_Contrato->setText(*c);
    });

    montaFiltroCodigos(grade, linha++, "TipoProjeto", "Tipo do Projeto/Processo", L::TiposProjeto, &FiltroPastasRegra::tiposProjeto, "rirod_tipop", "codigo", "descricao", "Tipo de Projeto");
    montaFiltroCodigos(grade, linha++, "FaseProjeto", "Fase do Projeto/Processo", L::FasesProjeto, &FiltroPastasRegra::fasesProjeto, "Rirod_FaseP", "codigo", "descricao", "Fase do Projeto");
    montaFiltroCodigos(grade, linha++, "Tribunal", "Local / Tribunal", L::Tribunais, &FiltroPastasRegra::tribunais, "Rirod_Tribunais", "codigo", "descricao", "Local / Tribunais");
    montaFiltroCodigos(grade, linha++, "Instancia", "Instância", L::Instancias, &FiltroPastasRegra::instancias, "Rirod_Instancia", "codigo", "Descicao", "Instância");
    montaFiltroCodigos(grade, linha++, "Cidade", "Cidade/Comarca", L::Cidades, &FiltroPastasRegra::cidades, "Rirod_Capitais", "Cidade", "UF", "Comarca \\ Cidade");

    rotulo("Valor da Causa Entre");
    Edt_Valor_De = edicao(this, "Edt_Valor_De");
    Edt_Valor_Ate = edicao(this, "Edt_Valor_Ate");
    // Both amounts start at zero because filtro() refuses a blank one; otherwise an untouched
    // panel would end in "Valor inválido.".
    Edt_Valor_De->setText(s("0,00"));
    Edt_Valor_Ate->setText(s("0,00"));
    auto* lv = new QHBoxLayout;
    lv->addWidget(Edt_Valor_De);
    lv->addWidget(new QLabel(s("e"), this));
    lv->addWidget(Edt_Valor_Ate);
    grade->addLayout(lv, linha++, 1);

    montaFiltroCodigos(grade, linha++, "PossibPerda", "Possib. Perda", L::PossibilidadesPerda, &FiltroPastasRegra::possibilidadesPerda, nullptr, nullptr, nullptr);
    rotulo("Status do processo");
    Cbx_Status_Processo = combo(this, "Cbx_Status_Processo");
    Cbx_Status_Processo->addItems({QString(), s("Não aplicável"), s("Ativo"), s("Suspenso"), s("Encerrado")});
    grade->addWidget(Cbx_Status_Processo, linha++, 1);
    rotulo("UF");
    Cbx_UF = combo(this, "Cbx_UF");
    QStringList ufs;
    // The codes are padded to two digits, "01" to "27". The results arrive in code order, hence
    // the sort, and the blank entry is added after it so that it stays at index 0, the one
    // NovaRegra() selects.
    for (int tr = 1; tr <= 27; ++tr) ufs << publications::cnj::UFPorCodigoTR(QString::number(tr).rightJustified(2, QLatin1Char('0')));
    ufs.sort();
    Cbx_UF->addItem(QString());
    Cbx_UF->addItems(ufs);
    grade->addWidget(Cbx_UF, linha++, 1);
    montaFiltroCodigos(grade, linha++, "Movimentacao", "Movimentação", L::Movimentacoes, &FiltroPastasRegra::movimentacoes, "Rirod_CodMov", "Codigo", "Descricao", "Movimentação");
    montaFiltroCodigos(grade, linha++, "Decisao", "Decisão", L::Decisoes, &FiltroPastasRegra::decisoes, "Rirod_Decisoes", "Codigo", "Descricao", "Decisão");
    grade->setColumnStretch(1, 1);

    QPushButton* btnExecutar = botao(this, "Btn_Executar", "Executar");
    QPushButton* btnVoltar = botao(this, "Btn_Voltar_Consulta", "Voltar");
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(s("Esse procedimento lista somente os processos que estão marcados como distribuição"), this), 1);
    rodape->addWidget(btnExecutar);
    rodape->addWidget(btnVoltar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(grade);
    l->addStretch();
    l->addLayout(rodape);
    ui::conecta(btnExecutar, &QPushButton::clicked, this, [this] { emit executar(); });
    ui::conecta(btnVoltar, &QPushButton::clicked, this, [this] { emit voltar(); });
}

// Builds one row of the grid for a filter by code and registers it in m_filtros. The chosen codes
// live in the entry's codigos, not in the combo: the combo replaces them with one code or none,
// the "+" button with a whole list, and "X" empties them. destino names the field of
// FiltroPastasRegra that filtro() fills from them. The parameters tabela, chave, exibido and
// titulo serve the multi-selection alone and may be null when tabela is.
void PainelConsultaRegra::montaFiltroCodigos(QGridLayout* grade, int linha, const char* nome, const char* legenda,
                                             ListaFiltroRegra lista, QStringList FiltroPastasRegra::*destino,
                                             const char* tabela, const char* chave, const char* exibido,
                                             const char* titulo)
{
    // The slots capture this position and not a reference, since later calls append to m_filtros
    // and may move its elements. Entries must therefore never be removed or reordered.
    const int indice = int(m_filtros.size());
    FiltroCodigos f;
    f.lista = lista;
    f.destino = destino;
    f.combo = controles::combo(this, (QByteArray("Cbx_") + nome).constData());
    m_filtros << f;
    grade->addWidget(new QLabel(s(legenda), this), linha, 0);
    grade->addWidget(f.combo, linha, 1);
    auto* botoes = new QHBoxLayout;
    if (tabela) {
        auto* multi = consultaregra::botaoPequeno(this, s("Btn_Multi_") + QString::fromLatin1(nome), s("+"), s("Multi-Seleção"));
        botoes->addWidget(multi);
        const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(chave), e = QString::fromLatin1(exibido);
        const ui_common::ApresentacaoMultiSelecao apresentacao{s(titulo), false};
        ui::conecta(multi, &QToolButton::clicked, this, [this, indice, t, k, e, apresentacao] {
            FiltroCodigos& fc = m_filtros[indice];
            // The dialog works on a copy, so leaving it without confirming keeps the codes as they
            // were.
            QStringList escolhidos = fc.codigos;
            if (!ui_common::abreMultiSelecao(this, t, k, e, {}, escolhidos, apresentacao)) return;
            escolhidos.removeAll(QString());
            fc.codigos = escolhidos;
            // While a list is in force the combo is locked, so that choosing in it cannot replace
            // the list; an empty list unlocks it.
            fc.combo->setEnabled(escolhidos.isEmpty());
        });
    }
    auto* limpa = consultaregra::botaoPequeno(this, s("Btn_Limpa_") + QString::fromLatin1(nome), s("X"), s("Limpar"));
    botoes->addWidget(limpa);
    grade->addLayout(botoes, linha, 2);
    ui::conecta(limpa, &QToolButton::clicked, this, [this, indice] {
        FiltroCodigos& fc = m_filtros[indice];
        fc.codigos.clear();
        fc.combo->setCurrentIndex(0);
        fc.combo->setEnabled(true);
    });
    // activated fires for the user's choice and not for setCurrentIndex(), which is why the code
    // that resets a combo also has to clear codigos itself.
    ui::conecta(f.combo, &QComboBox::activated, this, [this, indice](int i) {
        FiltroCodigos& fc = m_filtros[indice];
        const QString codigo = fc.combo->itemData(i).toString();
        // An entry without a code means no filter. Storing it as a list with one empty string
        // would make the filter look set.
        fc.codigos = codigo.isEmpty() ? QStringList() : QStringList{codigo};
    });
}

// Ends a multi-selection and gives the edit back to the user. A single typed or picked code
// survives, because the text is erased only when it equals the marker; callers wanting an empty
// edit clear it themselves.
void PainelConsultaRegra::limpaCliente()
{
    m_clientes.clear();
    Edt_Cliente->setEnabled(true);
    if (Edt_Cliente->text() == s("Multi-Seleção")) Edt_Cliente->clear();
}

void PainelConsultaRegra::multiCliente()
{
    // Edits a copy, so m_clientes changes only after the dialog is confirmed.
    QStringList escolhidos = m_clientes;
    if (!ui_common::abreMultiSelecao(this, s("rirod_clifor"), s("Codigo"), s("Nome"), {}, escolhidos,
                                     {s("Cliente"), true}))
        return;
    escolhidos.removeAll(QString());
    m_clientes = escolhidos;
    // Confirming with nothing chosen returns to the single client, and a code already typed in the
    // edit stays in force.
    if (m_clientes.isEmpty()) return limpaCliente();
    Edt_Cliente->setText(s("Multi-Seleção"));
    Edt_Cliente->setEnabled(false);
}

// Refills the lists from the database and drops the earlier choices. Each combo is refilled before
// index 0 is selected, and codigos is cleared by hand because these calls do not reach the
// activated slot. The date option and the amounts stay as they are.
void PainelConsultaRegra::NovaRegra()
{
    db::Database& db = core::database();
    for (FiltroCodigos& f : m_filtros) {
        controles::preencheCodigos(f.combo, ListaFiltro(db, f.lista), true);
        f.combo->setCurrentIndex(0);
        f.combo->setEnabled(true);
        f.codigos.clear();
    }
    QStringList status = StatusPastaSimples(db) ? QStringList{s("Ativa"), s("Inativa")} : folders::statusPasta();
    const QString perfil = core::datamGer().instalacao();
    // Some installations have further statuses. They are appended only when the list lacks them,
    // so that none appears twice.
    if (folders::TemDiferenca(perfil, folders::DiferencaPasta::StatusPrincipal) && !status.contains(s("Principal")))
        status << s("Principal");
    if (folders::TemDiferenca(perfil, folders::DiferencaPasta::StatusIncineradaVirtual))
        for (const QString& extra : {s("Incinerada"), s("Virtual")})
            if (!status.contains(extra)) status << extra;
    Cbx_Status->clear();
    Cbx_Status->addItem(QString());
    Cbx_Status->addItems(status);
    Cbx_Status_Processo->setCurrentIndex(0);
    Cbx_UF->setCurrentIndex(0);
    limpaCliente();
}

// Builds the filter from what the panel holds now and changes nothing in it. On a bad date or
// amount it shows the message itself, so a caller that gets nullopt just has to stop.
std::optional<FiltroPastasRegra> PainelConsultaRegra::filtro() const
{
    FiltroPastasRegra f;
    for (int i = 0; i < m_usarData.size(); ++i)
        if (m_usarData.at(i)->isChecked()) f.usarData = DataPesquisa(i);
    // With "Não Usar" the two dates are not even read, so an unusable text in them does no harm.
    if (f.usarData != DataPesquisa::NaoUsar) {
        const auto inicio = consultaregra::dataDigitada(Edt_Inicio->text());
        const auto fim = consultaregra::dataDigitada(Edt_Fim->text());
        // One limit is enough: a valid Início with a blank Fim passes and leaves f.fim an invalid
        // QDate. Two blanks are refused, as is any text that is not a date, even when the other
        // limit is good.
        if (!inicio || !fim || (!inicio->isValid() && !fim->isValid())) {
            ui::error(s("Data inválida."));
            return std::nullopt;
        }
        f.inicio = *inicio;
        f.fim = *fim;
    }
    f.clientes = m_clientes;
    // The multi-selection wins. The text counts only when that list is empty, so the marker
    // "Multi-Seleção" never gets in as a client code.
    if (f.clientes.isEmpty() && !Edt_Cliente->text().trimmed().isEmpty()) f.clientes << Edt_Cliente->text().trimmed();
    f.setor = Edt_Setor->text().trimmed();
    f.status = Cbx_Status->currentText();
    // Writes each code list into the field its entry points to; a filter added with
    // montaFiltroCodigos() needs no further line here.
    for (const FiltroCodigos& fc : m_filtros) f.*(fc.destino) = fc.codigos;
    f.pasta = Edt_Pasta->text().trimmed();
    f.numeroProcesso = Edt_Processo->text().trimmed();
    f.contrato = Edt_Contrato->text().trimmed();
    f.valorDe = consultaregra::valorDigitado(Edt_Valor_De->text());
    f.valorAte = consultaregra::valorDigitado(Edt_Valor_Ate->text());
    if (!f.valorDe || !f.valorAte) {
        ui::error(s("Valor inválido."));
        return std::nullopt;
    }
    f.statusProcesso = Cbx_Status_Processo->currentText();
    f.uf = Cbx_UF->currentText();
    return f;
}

} // namespace lavrix::monitoring
