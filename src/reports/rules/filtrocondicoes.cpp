/*
 * Turns a dataset's fields into the caption lists of a filter tab, and what the user enters there
 * into the lines of a condition list. The catalogue is built first: its sorted order gives the
 * field combo its captions, and the combo's index is what AdicionaCondicao later uses to find the
 * field. Each added line carries typed values beside a readable description, and the two are built
 * separately. Adding checks only the entry at hand; the list as a whole is judged by
 * EstruturaCondicoesValida, which therefore has to run after the last addition or removal. No
 * state is kept between calls: lists come in by reference and are changed in place.
 */
#include "reports/rules/filtrocondicoes.h"

#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"
#include "reports/data/catalogoestatistica.h"
#include "reports/rules/ajusterelatorios.h"
#include "reports/rules/legendascatalogos.h"

#include <QDateTime>
#include <algorithm>

namespace lavrix::reports {

namespace filtro_condicoes {

// Letters other than T, M and D count as numbers, so a column with a new letter would have its
// values parsed by numeroDigitado until it gets a case here.
TipoFiltro tipoFiltroDaColuna(char t)
{
    switch (t) {
    case 'T': return TipoFiltro::Texto;
    case 'M': return TipoFiltro::Memo;
    case 'D': return TipoFiltro::Data;
    default: return TipoFiltro::Numero;
    }
}

// The caption the lists show: the caption, or the name when it has none.
QString legendaFiltro(const CampoCatalogo& c)
{
    return c.rotulo.trimmed().isEmpty() ? c.nome : c.rotulo;
}

QString avisoCarga(int indice, const QString& legenda)
{
    return QStringLiteral("Erro ao carregar a linha ") + QString::number(indice) + QStringLiteral(" - ") + legenda;
}

// Builds one catalogue entry without touching the field itself. The configured names come last, so
// for Config1 to Config3 they win over the field's own caption, even one that CarregaCampos has
// just rewritten. A blank configured name leaves the caption alone.
TFiltros filtroDoCampo(const CampoCatalogo& c, const AjusteCargaCampos& ajuste)
{
    TFiltros f;
    f.NomeCampo = c.nome;
    f.Rotulo = legendaFiltro(c);
    f.Ordenavel = c.ordenavel;
    f.Tipo = tipoFiltroDaColuna(c.tipoColuna);
    for (int i = 0; i < 3; ++i) {
        // The names count from 1 and the array from 0: Config1 takes camposConfig[0], Config3
        // takes camposConfig[2].
        if (c.nome == QStringLiteral("Config%1").arg(i + 1) && !ajuste.camposConfig[i].trimmed().isEmpty())
            f.Rotulo = ajuste.camposConfig[i];
    }
    return f;
}

// A name with a point is refused even where SqlCondition would take it as a reference, because the
// column has to stand alone here, without a qualifier.
bool campoLegivel(const CampoCatalogo& c)
{
    return db::SqlCondition::isColumnReference(c.nome) && !c.nome.contains(QLatin1Char('.'));
}

// Sorting must precede the copying. The captions in campos then stand at the same index as their
// entries in catalogo, which AdicionaCondicao relies on when it reads catalogo[e.campo]. The
// ordenacao list skips entries, so its positions can't be used as catalogue indexes.
void preencheListas(CargaCampos& carga)
{
    OrdenaFiltros(carga.catalogo, 0, int(carga.catalogo.size()) - 1);
    for (const TFiltros& f : carga.catalogo) {
        carga.campos << f.Rotulo;
        if (f.Ordenavel) carga.ordenacao << f.Rotulo;
    }
}

// Doubles the inner quotes, so D'Ávila reads 'D''Ávila'. AdicionaCondicao uses it for the
// description alone; the line's values are stored unquoted.
QString citaTexto(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Capitals of ASCII letters only, as the caption comparisons read them.
QString maiusculasAscii(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

// Expects the thousands points to be gone already, as AdicionaCondicao removes them first; text
// that still holds one gives no number.
std::optional<Currency> numeroDigitado(const QString& texto)
{
    if (texto.contains(QLatin1Char('.'))) return std::nullopt;
    return Currency::parse(texto.trimmed());
}

// An unreadable date such as 31/02/2024 gives an invalid QVariant instead of an error.
// AdicionaCondicao still adds the line then, and EstruturaCondicoesValida refuses the list because
// of it.
QVariant dataDigitada(const QString& texto, const QTime& hora)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return {};
    return QDateTime(d, hora);
}

} // namespace filtro_condicoes
using namespace filtro_condicoes;

const QList<AbaEstatistica>& abasEstatistica()
{
    static const QList<AbaEstatistica> t = {
        AbaEstatistica::Pastas,       AbaEstatistica::Movimentacoes, AbaEstatistica::Objetos,
        AbaEstatistica::Distribuicoes, AbaEstatistica::Litisconsortes, AbaEstatistica::NaoClientes,
        AbaEstatistica::Prazos,       AbaEstatistica::Produtos,      AbaEstatistica::Trabalhista,
        AbaEstatistica::Pareceres};
    return t;
}

// The folders' tab has no short alias: its columns are qualified by the view's own name, so view
// and alias must stay the same constant.
DadosAbaEstatistica dadosAba(AbaEstatistica aba)
{
    switch (aba) {
    case AbaEstatistica::Pastas:
        return {QString::fromLatin1(kVisaoPastasEstatistica), QString::fromLatin1(kVisaoPastasEstatistica),
                QStringLiteral("Pastas/Processos")};
    case AbaEstatistica::Movimentacoes:
        return {QStringLiteral("vw_rirod_procmov_comp"), QStringLiteral("MV"), QStringLiteral("Movimentações")};
    case AbaEstatistica::Objetos:
        return {QStringLiteral("VW_Rirod_ObjetosMov_Comp"), QStringLiteral("Ob"), QStringLiteral("Objeto")};
    case AbaEstatistica::Distribuicoes:
        return {QStringLiteral("vw_rirod_distribuicoes_comp"), QStringLiteral("Di"), QStringLiteral("Distribuições")};
    case AbaEstatistica::Litisconsortes:
        return {QStringLiteral("vw_rirod_litis_comp"), QStringLiteral("Li"), QStringLiteral("Litis Consórcio")};
    case AbaEstatistica::NaoClientes:
        return {QStringLiteral("vw_rirod_naocli_comp"), QStringLiteral("NC"), QStringLiteral("Não-clientes")};
    case AbaEstatistica::Prazos:
        return {QStringLiteral("Rirod_Agenda"), QStringLiteral("AG"), QStringLiteral("Prazos/OS")};
    case AbaEstatistica::Produtos:
        return {QStringLiteral("VW_Rirod_Pasta_Produto_Comp"), QStringLiteral("PD"), QStringLiteral("Produtos")};
    case AbaEstatistica::Trabalhista:
        return {QStringLiteral("VW_Rirod_Trabalhista_Comp"), QStringLiteral("TR"), QStringLiteral("Trabalhista")};
    case AbaEstatistica::Pareceres:
        return {QStringLiteral("VW_Rirod_Pareceres_Comp"), QStringLiteral("PA"), QStringLiteral("Pareceres")};
    }
    // Reached only by a value outside the enumeration; the three texts are empty then.
    return {};
}

// The list is returned by value, so the captions that CarregaCampos rewrites in place are those of
// the caller's list.
QList<CampoCatalogo> camposDaAba(AbaEstatistica aba)
{
    switch (aba) {
    case AbaEstatistica::Pastas: return camposCatalogoPastasEstatistica();
    case AbaEstatistica::Prazos: return camposCatalogoPrazosEstatistica();
    case AbaEstatistica::Movimentacoes: return catalogoPadrao(VisaoRelatorio::Movimentacoes).campos();
    case AbaEstatistica::Objetos: return catalogoPadrao(VisaoRelatorio::Objetos).campos();
    case AbaEstatistica::Distribuicoes: return catalogoPadrao(VisaoRelatorio::Distribuicoes).campos();
    case AbaEstatistica::Litisconsortes: return catalogoPadrao(VisaoRelatorio::Litisconsortes).campos();
    case AbaEstatistica::NaoClientes: return catalogoPadrao(VisaoRelatorio::NaoClientes).campos();
    case AbaEstatistica::Produtos: return catalogoPadrao(VisaoRelatorio::Produtos).campos();
    case AbaEstatistica::Trabalhista: return catalogoPadrao(VisaoRelatorio::Trabalhista).campos();
    case AbaEstatistica::Pareceres: return catalogoPadrao(VisaoRelatorio::Pareceres).campos();
    }
    return {};
}

VisaoRelatorio visaoDaAba(AbaEstatistica aba)
{
    switch (aba) {
    case AbaEstatistica::Movimentacoes: return VisaoRelatorio::Movimentacoes;
    case AbaEstatistica::Objetos: return VisaoRelatorio::Objetos;
    case AbaEstatistica::Distribuicoes: return VisaoRelatorio::Distribuicoes;
    case AbaEstatistica::Litisconsortes: return VisaoRelatorio::Litisconsortes;
    case AbaEstatistica::NaoClientes: return VisaoRelatorio::NaoClientes;
    case AbaEstatistica::Produtos: return VisaoRelatorio::Produtos;
    case AbaEstatistica::Trabalhista: return VisaoRelatorio::Trabalhista;
    case AbaEstatistica::Pareceres: return VisaoRelatorio::Pareceres;
    // Covers the folders and the deadlines. A tab added to the enumeration also lands here until
    // it gets its own case, and would take the folders' caption rules.
    default: return VisaoRelatorio::Pastas;
    }
}

AjusteCargaCampos ajusteCargaCampos(const AjustesLegendas& a)
{
    AjusteCargaCampos r;
    r.merrow = TemAjusteRelatorios(a.instalacao, DiferencaRelatorios::PalavrasTributos);
    for (int i = 0; i < 3; ++i) r.camposConfig[i] = a.camposConfig[i];
    return r;
}

void OrdenaFiltros(CatalogoFiltros& catalogo, int primeiro, int ultimo)
{
    // Both ends belong to the range. An empty catalogue arrives as 0 and -1 and leaves here, as
    // does a range of one entry, which needs no sorting. The sort itself is stable, so fields with
    // equal captions keep the dataset's order.
    if (primeiro < 0 || ultimo >= catalogo.size() || primeiro >= ultimo) return;
    // UTF-16 order is the code points' order, which is the byte order of
    // their UTF-8 and, for Latin-1 captions, of their single bytes.
    std::stable_sort(catalogo.begin() + primeiro, catalogo.begin() + ultimo + 1,
                     [](const TFiltros& a, const TFiltros& b) { return QString::compare(a.Rotulo, b.Rotulo) < 0; });
}

// Walks the fields once, then sorts. The order within a pass matters: the caption is rewritten in
// the field first, filtroDoCampo copies it (or replaces it by a configured name), and the two
// fixed captions are set last, on the copy only. A field with a warning still enters the
// catalogue, so warnings don't shift the combo.
CargaCampos CarregaCampos(QList<CampoCatalogo>& campos, VisaoRelatorio visao, const AjusteCargaCampos& ajuste)
{
    CargaCampos carga;
    for (int i = 0; i < campos.size(); ++i) {
        CampoCatalogo& c = campos[i];
        // A computed value is NULL in the view: never offered as a condition.
        if (c.calculado) continue;
        // A field without a caption has its name rewritten instead, and the result is stored as
        // its caption.
        if (ajuste.merrow) c.rotulo = legendaTributos(legendaFiltro(c), visao);
        TFiltros f = filtroDoCampo(c, ajuste);
        if (ajuste.merrow && c.nome == QLatin1String("Rito")) f.Rotulo = QStringLiteral("Situação do Processo");
        if (ajuste.merrow && c.nome == QStringLiteral("Pólo")) f.Rotulo = QStringLiteral("Contingência");
        if (!campoLegivel(c)) carga.avisos << avisoCarga(i, f.Rotulo);
        carga.catalogo << f;
    }
    preencheListas(carga);
    return carga;
}

// The fields are read as they stand. Captions rewritten for Merrow appear here only if the caller
// passes a list that CarregaCampos has already gone through.
CargaCampos CarregaCamposAgrupamento(const QList<CampoCatalogo>& campos, const AjusteCargaCampos& ajuste)
{
    CargaCampos carga;
    for (int i = 0; i < campos.size(); ++i) {
        const TFiltros f = filtroDoCampo(campos[i], ajuste);
        if (!campoLegivel(campos[i])) carga.avisos << avisoCarga(i + 1, f.Rotulo);
        carga.catalogo << f;
    }
    preencheListas(carga);
    return carga;
}

// Parentheses are handled first and need no field, operator or value. A condition is then checked
// in the order field, operator, first value, second value, and the first failure decides the
// message and the focus. The line is appended only at the very end, after the values have been
// converted, so a warning or a refusal leaves the list as it was.
ResultadoCondicaoEstatistica AdicionaCondicao(const EntradaCondicao& e, const CatalogoFiltros& catalogo, ListaCondicoes& lista)
{
    using Estado = ResultadoCondicaoEstatistica::Estado;
    using Foco = ResultadoCondicaoEstatistica::Foco;
    ResultadoCondicaoEstatistica r;
    r.valor1 = e.valor1;
    r.valor2 = e.valor2;
    // Only a condition right after "(" goes without a connector. The first line of the list has
    // one too, since the empty list counts as needing it.
    const bool precisaConector = lista.isEmpty() || lista.linhas.last().tipo != LinhaCondicao::Tipo::Abre;
    const ConectorCondicao conector = e.conector == 1 ? ConectorCondicao::Ou : ConectorCondicao::E;
    const QString textoConector = e.conector == 1 ? QStringLiteral("OU ") : QStringLiteral("E ");
    // Empties both value texts on success, so it may run only after the description has been made
    // from them.
    auto adicionada = [&r] {
        r.estado = Estado::Adicionada;
        r.valor1.clear();
        r.valor2.clear();
        return r;
    };

    if (e.tipo == QLatin1String("(")) {
        LinhaCondicao l;
        l.tipo = LinhaCondicao::Tipo::Abre;
        l.conector = conector;
        l.descricao = textoConector + QLatin1Char('(');
        lista.linhas << l;
        return adicionada();
    }
    // A closing parenthesis keeps the default connector, which EstruturaCondicoesValida requires
    // to be Nenhum. Whether there is a group to close isn't checked here.
    if (e.tipo == QLatin1String(")")) {
        LinhaCondicao l;
        l.tipo = LinhaCondicao::Tipo::Fecha;
        l.descricao = QStringLiteral(")");
        lista.linhas << l;
        return adicionada();
    }

    auto aviso = [&r](const char* texto, Foco foco) {
        r.estado = Estado::Aviso;
        r.aviso = QString::fromUtf8(texto);
        r.foco = foco;
        return r;
    };
    if (e.campo < 0 || e.campo >= catalogo.size()) return aviso("Favor selecionar um campo.", Foco::Campo);
    // The combo's index becomes the operator by a plain cast, and the same index picks its text
    // further down. The combo, OperadorCondicao and textosOperadoresEstatistica must therefore
    // agree on the positions 0 to 5.
    if (e.operador < 0 || e.operador > 5) return aviso("Favor selecionar um operador.", Foco::Operador);
    const auto op = OperadorCondicao(e.operador);
    // The emptiness operator is the one that needs no value; its line keeps both values invalid.
    if (e.valor1.isEmpty() && op != OperadorCondicao::Vazio) return aviso("Favor informar um valor.", Foco::Valor1);
    if (op == OperadorCondicao::Entre && e.valor2.isEmpty()) return aviso("Favor informar um valor.", Foco::Valor2);

    const TFiltros& f = catalogo[e.campo];
    LinhaCondicao l;
    l.tipo = LinhaCondicao::Tipo::Condicao;
    l.conector = precisaConector ? conector : ConectorCondicao::Nenhum;
    l.campo = f.NomeCampo;
    l.rotulo = f.Rotulo;
    l.tipoCampo = f.Tipo;
    l.operador = op;
    l.nao = e.nao;

    if (op != OperadorCondicao::Vazio) {
        switch (f.Tipo) {
        case TipoFiltro::Numero: {
            // Points are thousands separators and simply dropped: "1.234,50" becomes "1234,50",
            // and "12.5" becomes "125". The texts changed are those in the result, so the screen
            // gets them back even when the number is refused.
            r.valor1.remove(QLatin1Char('.'));
            r.valor2.remove(QLatin1Char('.'));
            const auto n1 = numeroDigitado(r.valor1);
            const auto n2 = numeroDigitado(r.valor2);
            // The second text is checked whatever the operator, so unreadable text left in it
            // refuses the line even when only the first value would be used.
            if ((!r.valor1.isEmpty() && !n1) || (!r.valor2.isEmpty() && !n2)) {
                r.estado = Estado::Recusada;
                return r;
            }
            // Has to follow the parsing, which reads the comma as the decimal mark. From here on
            // "1234,50" is "1234.50", and the description shows it that way.
            r.valor1.replace(QLatin1Char(','), QLatin1Char('.'));
            r.valor2.replace(QLatin1Char(','), QLatin1Char('.'));
            l.valor1 = n1->toVariant();
            if (op == OperadorCondicao::Entre) l.valor2 = n2->toVariant();
            break;
        }
        case TipoFiltro::Data:
            l.valor1 = dataDigitada(r.valor1, QTime(0, 0, 0));
            // The upper end runs to the last second of the day. Between 01/03/2024 and 31/03/2024
            // thus takes in a record of 31/03 at 15:00, which an end at midnight would miss.
            if (op == OperadorCondicao::Entre) l.valor2 = dataDigitada(r.valor2, QTime(23, 59, 59));
            break;
        case TipoFiltro::Texto:
        case TipoFiltro::Memo:
            l.valor1 = r.valor1;
            if (op == OperadorCondicao::Entre) l.valor2 = r.valor2;
            break;
        }
    }

    // The text follows the pattern connector, caption, "não", operator, quoted value. Without
    // "não" two spaces stand between caption and operator, as its place stays empty. The emptiness
    // operator also gets a quoted value, '' when nothing was typed.
    QString d = precisaConector ? textoConector : QString();
    d += f.Rotulo + QLatin1Char(' ');
    if (e.nao) d += QStringLiteral("não");
    d += QLatin1Char(' ') + textosOperadoresEstatistica().at(e.operador) + QLatin1Char(' ') + citaTexto(r.valor1);
    if (op == OperadorCondicao::Entre) d += QStringLiteral(" E ") + citaTexto(r.valor2);
    l.descricao = d;
    lista.linhas << l;
    return adicionada();
}

// The neighbours stay as they are. If the first condition of a group goes, the next one moves up
// behind "(" with its connector still set, and EstruturaCondicoesValida then refuses the list.
void RemoveCondicao(ListaCondicoes& lista, int indice)
{
    if (indice >= 0 && indice < lista.size()) lista.linhas.removeAt(indice);
}

void LimpaCondicoes(ListaCondicoes& lista) { lista.linhas.clear(); }

AjusteOperador AjustaOperador(int operador)
{
    if (operador == int(OperadorCondicao::Entre)) return {true, 68};
    return {false, 156};
}

// Reads the lines once with a stack that has one entry per open group, the whole list being the
// bottom one. For "E (", "A", "OU B", ")" the stack grows to two at the first line, "A" marks the
// group as filled and must have no connector, "OU B" must have one, and ")" takes the stack back
// to one. An empty list is valid.
bool EstruturaCondicoesValida(const ListaCondicoes& lista, const CatalogoFiltros& catalogo)
{
    QList<bool> grupos = {true}; // per open group: still empty
    bool aposAbre = false;       // the first line of the whole and of a group follow "(" or the start
    bool inicio = true;
    for (const LinhaCondicao& l : lista.linhas) {
        if (l.tipo == LinhaCondicao::Tipo::Fecha) {
            // The bottom entry is the list itself and can't be closed, hence the minimum of two. A
            // group whose flag is still true has had no line since its "(".
            if (grupos.size() < 2 || grupos.last() || l.conector != ConectorCondicao::Nenhum) return false;
            grupos.removeLast();
            aposAbre = false;
            inicio = false;
            continue;
        }
        // The whole begins with a connector (it follows "1 = 1"); a group's
        // first line has none; every later line has one.
        const bool precisa = inicio || !aposAbre;
        if ((l.conector != ConectorCondicao::Nenhum) != precisa) return false;
        // Set before a new group is pushed, so a nested group counts as content of the one around
        // it.
        grupos.last() = false;
        inicio = false;
        if (l.tipo == LinhaCondicao::Tipo::Abre) {
            grupos << true;
            aposAbre = true;
            continue;
        }
        aposAbre = false;
        const auto it = std::find_if(catalogo.begin(), catalogo.end(), [&l](const TFiltros& f) {
            return f.NomeCampo.compare(l.campo, Qt::CaseInsensitive) == 0;
        });
        // The kind is compared as well as the name: the values were converted by the kind the
        // field had when the line was added, and would not fit a field that has since changed.
        if (it == catalogo.end() || it->Tipo != l.tipoCampo) return false;
        if (l.operador == OperadorCondicao::Vazio) continue;
        // Catches the dates that could not be read when the line was added.
        if (!l.valor1.isValid()) return false;
        if (l.operador == OperadorCondicao::Entre && !l.valor2.isValid()) return false;
    }
    // More than one entry means that a group was left open.
    return grupos.size() == 1;
}

// Compares caption and name as whole texts, each alone being enough. Both sides go through the
// same ASCII capitals, so "Cod_advogado" meets "Cod_Advogado", while accented letters must agree
// in case: "INSTÂNCIA" doesn't match "Instância". A field may open several pickers, for instance
// when its name meets one comparison and its caption another.
QStringList PesquisasDoCampo(const QString& rotulo, const QString& nomeCampo)
{
    QStringList textos = {maiusculasAscii(rotulo)};
    if (!nomeCampo.isEmpty()) textos << maiusculasAscii(nomeCampo);
    auto igual = [&textos](std::initializer_list<const char*> ts) {
        for (const QString& c : textos)
            for (const char* t : ts)
                if (c == maiusculasAscii(QString::fromUtf8(t))) return true;
        return false;
    };
    // The one loose comparison: "SETOR" anywhere in the caption or the name is enough. It shares a
    // single test with the exact names below, so a field named Cod_Setor still gets its picker
    // once.
    const bool setor = std::any_of(textos.begin(), textos.end(), [](const QString& c) { return c.contains(QLatin1String("SETOR")); });
    QStringList r;
    if (igual({"Cod_Cliente"})) r << QStringLiteral("Iniciacli");
    if (igual({"Advogado_or", "Advogado", "Advogado_sol", "Cod_Advogado"})) r << QStringLiteral("IniciaAdv");
    if (igual({"AG_Setor", "Cod_Setor"}) || setor) r << QStringLiteral("IniciaSetor");
    if (igual({"Unidade"})) r << QStringLiteral("IniciaUnidade");
    if (igual({"Instância"})) r << QStringLiteral("IniciaInstancia");
    if (igual({"Comarca"})) r << QStringLiteral("IniciaCapitais");
    if (igual({"Cod_Descisao"})) r << QStringLiteral("IniciaDecisao");
    if (igual({"Decisão"})) r << QStringLiteral("IniciaDecisaoDescricao");
    if (igual({"Psucesso"})) r << QStringLiteral("IniciaPossibilidadePerda");
    if (igual({"Cod_mov", "Codmov", "Cod_Movimentacao"})) r << QStringLiteral("IniciaTipoMov");
    if (igual({"Cod_Objeto"})) r << QStringLiteral("IniciaObjetos");
    return r;
}

} // namespace lavrix::reports
