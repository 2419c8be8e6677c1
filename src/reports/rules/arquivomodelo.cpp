/*
 * Defines the sections of a report layout and converts layouts between memory and JSON text. A
 * read passes from AbreArquivoModelo, which tests extension and size, to LeModelo, which parses
 * the JSON, and on to leModeloJson, where small typed readers throw RecusaModelo at the first
 * value they refuse. LeModelo catches that and turns it into an error text, so a refusal reaches
 * callers as data, while a failed save is thrown. The table in secoesModelo drives the reader, the
 * standard layout and CompletaSecoes, so its names and order matter to them all.
 */
#include "reports/rules/arquivomodelo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace lavrix::reports {

namespace {

const char* const kFormatoModelo = "lavrix.modelo-relatorio";
const int kVersaoModelo = 1;
// Counted in UTF-16 units by QString::size: a text of 200 is accepted, one of 201 refuses the
// whole layout.
const int kTextoMaximo = 200;

// The literals hold accented text in UTF-8; read as Latin-1, "não" would come out garbled.
QString tm(const char* t) { return QString::fromUtf8(t); }

bool legendasDoConjunto(const QString& secao)
{
    return secao == QLatin1String("Pastas") || secao == QLatin1String("Movimentacao") ||
           secao == QLatin1String("Distribuicao") || secao == QLatin1String("Objeto");
}

// What the strict reader stops at: the reason, in the user's words.
struct RecusaModelo {
    // A fragment without capital or full stop, because TextoErroAbrirModelo sets it after a colon
    // and adds the stop itself.
    QString motivo;
};

// Keys are compared exactly, so "Titulo" is refused where "titulo" is expected. The first unknown
// key ends the read.
void somenteChaves(const QJsonObject& o, const QStringList& permitidas, const QString& onde)
{
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!permitidas.contains(it.key()))
            throw RecusaModelo{tm("a chave \"%1\" em %2 não faz parte do formato").arg(it.key(), onde)};
}

QString texto(const QJsonObject& o, const char* chave, const QString& padrao, const QString& onde)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    // An absent key takes the default, but an explicit null is not undefined and falls through to
    // the refusal below. The other readers treat null the same way.
    if (v.isUndefined()) return padrao;
    if (!v.isString()) throw RecusaModelo{tm("\"%1\" em %2 deve ser um texto").arg(QLatin1String(chave), onde)};
    if (v.toString().size() > kTextoMaximo)
        throw RecusaModelo{tm("\"%1\" em %2 é longo demais").arg(QLatin1String(chave), onde)};
    return v.toString();
}

bool logico(const QJsonObject& o, const char* chave, bool padrao, const QString& onde)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    if (v.isUndefined()) return padrao;
    if (!v.isBool()) throw RecusaModelo{tm("\"%1\" em %2 deve ser verdadeiro ou falso").arg(QLatin1String(chave), onde)};
    return v.toBool();
}

double numero(const QJsonObject& o, const char* chave, double padrao, double minimo, double maximo, const QString& onde)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    if (v.isUndefined()) return padrao;
    // Both limits are accepted. The finite test stands apart because a NaN would pass both range
    // comparisons.
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < minimo || v.toDouble() > maximo)
        throw RecusaModelo{tm("\"%1\" em %2 deve ser um número entre %3 e %4")
                               .arg(QLatin1String(chave), onde, QString::number(minimo), QString::number(maximo))};
    return v.toDouble();
}

// The first entry of the list doubles as the default, so reordering a caller's list changes what a
// file without the key means. With {"Carta", "A4"}, a missing "papel" reads as Carta and "a4" is
// refused.
QString escolha(const QJsonObject& o, const char* chave, const QStringList& valores, const QString& onde)
{
    const QString v = texto(o, chave, valores.first(), onde);
    if (!valores.contains(v))
        throw RecusaModelo{tm("\"%1\" em %2 deve ser %3").arg(QLatin1String(chave), onde, valores.join(tm(" ou ")))};
    return v;
}

QJsonObject objeto(const QJsonObject& o, const char* chave, const QString& onde)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    // An absent group becomes an empty one, and each option read from it then takes its own
    // default: without "pagina" the layout gets Carta, Retrato and a margin of 6.35.
    if (v.isUndefined()) return {};
    if (!v.isObject()) throw RecusaModelo{tm("\"%1\" em %2 deve ser um grupo de opções").arg(QLatin1String(chave), onde)};
    return v.toObject();
}

QJsonArray lista(const QJsonObject& o, const char* chave, const QString& onde)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    if (v.isUndefined()) return {};
    if (!v.isArray()) throw RecusaModelo{tm("\"%1\" em %2 deve ser uma lista").arg(QLatin1String(chave), onde)};
    return v.toArray();
}

// Fills a layout in file order and returns it only when every check passed. The dropped fields go
// straight into the caller's list, which may therefore hold entries when a later value throws;
// LeModelo clears it in that case.
ModeloRelatorio leModeloJson(const QJsonObject& raiz, const CatalogosRelatorio& catalogos, QStringList& descartados)
{
    const QString topo = tm("o modelo");
    somenteChaves(raiz, {tm("formato"), tm("versao"), tm("titulo"), tm("pagina"), tm("pastas"), tm("resumo"), tm("secoes")}, topo);
    // A missing or non-text "formato" turns into an empty string here and is refused like a wrong
    // one.
    if (raiz.value(tm("formato")).toString() != QLatin1String(kFormatoModelo))
        throw RecusaModelo{tm("o arquivo não é um modelo de relatório do Lavrix")};
    const QJsonValue versao = raiz.value(tm("versao"));
    // The version must be a JSON number equal to 1: the text "1", 1.5 and 2 are all refused.
    if (!versao.isDouble() || versao.toDouble() != kVersaoModelo)
        throw RecusaModelo{tm("a versão do modelo não é a que esta versão do Lavrix lê")};
    ModeloRelatorio m;
    m.titulo = texto(raiz, "titulo", {}, topo);
    const QString pag = tm("\"pagina\"");
    const QJsonObject pagina = objeto(raiz, "pagina", topo);
    somenteChaves(pagina, {tm("papel"), tm("orientacao"), tm("margem")}, pag);
    m.papel = escolha(pagina, "papel", {tm("Carta"), tm("A4")}, pag) == QLatin1String("A4") ? PapelModelo::A4 : PapelModelo::Carta;
    m.paisagem = escolha(pagina, "orientacao", {tm("Retrato"), tm("Paisagem")}, pag) == QLatin1String("Paisagem");
    m.margem = numero(pagina, "margem", 6.35, 0, 50, pag);
    const QString pas = tm("\"pastas\"");
    const QJsonObject pastas = objeto(raiz, "pastas", topo);
    somenteChaves(pastas, {tm("forma"), tm("novaPagina")}, pas);
    m.formaPastas = escolha(pastas, "forma", {tm("Bloco"), tm("Colunas")}, pas) == QLatin1String("Colunas") ? FormaPastasModelo::Colunas
                                                                                                          : FormaPastasModelo::Bloco;
    m.novaPaginaPorPasta = logico(pastas, "novaPagina", false, pas);
    m.resumo = logico(raiz, "resumo", true, topo);
    // Section names already read. A repeated one is refused here because CompletaSecoes copies the
    // sections after "Pastas" as they come and does not merge them.
    QSet<QString> vistas;
    for (const QJsonValue& vs : lista(raiz, "secoes", topo)) {
        if (!vs.isObject()) throw RecusaModelo{tm("cada seção do modelo deve ser um grupo de opções")};
        const QJsonObject so = vs.toObject();
        // The name is read before the other keys are checked, so later messages can say which
        // section they mean. A missing name becomes an empty text, which the lookup below refuses.
        const QString nome = texto(so, "nome", {}, tm("uma seção"));
        const DefinicaoSecaoModelo* def = definicaoSecaoModelo(nome);
        if (!def) throw RecusaModelo{tm("a seção \"%1\" não existe").arg(nome)};
        if (vistas.contains(nome)) throw RecusaModelo{tm("a seção \"%1\" aparece mais de uma vez").arg(nome)};
        vistas.insert(nome);
        const QString onde = tm("a seção \"%1\"").arg(nome);
        somenteChaves(so, {tm("nome"), tm("exibir"), tm("campos")}, onde);
        SecaoModelo s;
        s.nome = nome;
        s.exibir = logico(so, "exibir", true, onde);
        const QList<ColunaConjunto> colunas = camposDaSecao(nome, catalogos);
        for (const QJsonValue& vc : lista(so, "campos", onde)) {
            if (!vc.isObject()) throw RecusaModelo{tm("cada campo de %1 deve ser um grupo de opções").arg(onde)};
            const QJsonObject co = vc.toObject();
            const QString ondeCampo = tm("um campo de %1").arg(onde);
            somenteChaves(co, {tm("campo"), tm("legenda"), tm("largura"), tm("soma")}, ondeCampo);
            CampoModelo c;
            c.campo = texto(co, "campo", {}, ondeCampo);
            c.legenda = texto(co, "legenda", {}, ondeCampo);
            // A missing width becomes 30 whatever the column's kind; larguraPadraoCampo plays no
            // part in reading a file.
            c.largura = numero(co, "largura", 30, 3, 400, ondeCampo);
            c.soma = logico(co, "soma", false, ondeCampo);
            // The field's options were read first, so a value of the wrong kind refuses the layout
            // even where the field itself would have been dropped. The name must match the
            // column's exactly, case included.
            const bool existe = std::any_of(colunas.begin(), colunas.end(), [&c](const ColunaConjunto& k) { return k.nome == c.campo; });
            if (!existe) {
                descartados << nome + QLatin1Char('.') + c.campo;
                continue;
            }
            s.campos << c;
        }
        m.secoes << s;
    }
    CompletaSecoes(m);
    return m;
}

} // namespace

const QList<DefinicaoSecaoModelo>& secoesModelo()
{
    // Built once, on the first call, and kept until the program ends; definicaoSecaoModelo relies
    // on this to hand out pointers into it. The first text of each row is the name stored in
    // layout files, so changing one makes files that use it be refused.
    static const QList<DefinicaoSecaoModelo> s{
        {tm("Pastas"), tm("Pastas"), ConjuntoGeral::Pastas, tm("Pasta")},
        {tm("Movimentacao"), tm("Movimentações"), ConjuntoGeral::Movimentacoes, tm("Pasta")},
        {tm("Distribuicao"), tm("Processos"), ConjuntoGeral::Distribuicoes, tm("pasta")},
        {tm("Objeto"), tm("Objetos"), ConjuntoGeral::Objetos, tm("Pasta")},
        {tm("Litis"), tm("Litisconsortes"), ConjuntoGeral::Litisconsortes, tm("Pasta")},
        {tm("Nao_Cliente"), tm("Não-clientes"), ConjuntoGeral::NaoClientes, tm("Pasta")},
        {tm("Garantias"), tm("Garantias"), ConjuntoGeral::Garantias, tm("Pasta")},
        {tm("Desdobramentos"), tm("Desdobramentos"), ConjuntoGeral::Desdobramentos, tm("pasta")},
        {tm("Trabalhista"), tm("Dados trabalhistas"), ConjuntoGeral::Trabalhista, tm("Pasta")},
    };
    return s;
}

// The match is exact, and an unknown name gives nullptr, which callers must test before use.
const DefinicaoSecaoModelo* definicaoSecaoModelo(const QString& nome)
{
    for (const DefinicaoSecaoModelo& d : secoesModelo())
        if (d.nome == nome) return &d;
    return nullptr;
}

QList<ColunaConjunto> camposDaSecao(const QString& secao, const CatalogosRelatorio& catalogos)
{
    const DefinicaoSecaoModelo* d = definicaoSecaoModelo(secao);
    return d ? colunasConjunto(d->conjunto, catalogos) : QList<ColunaConjunto>{};
}

// The first column with the field's name decides: a blank caption there falls back to the field
// name without looking at later columns.
QString legendaPadraoCampo(const QString& secao, const QString& campo, const CatalogosRelatorio& catalogos)
{
    if (!legendasDoConjunto(secao)) return campo;
    for (const ColunaConjunto& c : camposDaSecao(secao, catalogos))
        if (c.nome == campo) return c.legenda.trimmed().isEmpty() ? campo : c.legenda;
    return campo;
}

QString legendaCampo(const QString& secao, const CampoModelo& campo, const CatalogosRelatorio& catalogos)
{
    // A caption made only of spaces counts as none; any other is printed as written, outer spaces
    // included.
    return campo.legenda.trimmed().isEmpty() ? legendaPadraoCampo(secao, campo.campo, catalogos) : campo.legenda;
}

double larguraPadraoCampo(char tipoColuna)
{
    switch (tipoColuna) {
    case 'D': return 22;
    case 'N': return 28;
    case 'I':
    case 'R': return 16;
    case 'M': return 60;
    // Any letter not listed, lower case included, gets 35.
    default: return 35;
    }
}

// Builds the new list beside the old one: "Pastas", then the known sections in the layout's own
// order, then the absent ones in table order. From [Litis, Pastas] comes Pastas, Litis,
// Movimentacao, Distribuicao and so on. A section whose name is not in the table is left out.
void CompletaSecoes(ModeloRelatorio& m)
{
    QList<SecaoModelo> r;
    // Searches m.secoes, which must stay untouched until the last line; replacing it earlier would
    // make present sections look absent.
    const auto pega = [&m](const QString& nome) -> std::optional<SecaoModelo> {
        for (const SecaoModelo& s : m.secoes)
            if (s.nome == nome) return s;
        return std::nullopt;
    };
    // A missing "Pastas" is added shown, unlike the other missing sections, which are added
    // hidden.
    r << pega(tm("Pastas")).value_or(SecaoModelo{tm("Pastas"), true, {}});
    for (const SecaoModelo& s : m.secoes)
        if (s.nome != QLatin1String("Pastas") && definicaoSecaoModelo(s.nome)) r << s;
    for (const DefinicaoSecaoModelo& d : secoesModelo())
        if (!pega(d.nome)) r << SecaoModelo{d.nome, false, {}};
    m.secoes = r;
}

ModeloRelatorio ModeloPadrao(const CatalogosRelatorio& catalogos, const QString& titulo)
{
    ModeloRelatorio m;
    m.titulo = titulo;
    for (const DefinicaoSecaoModelo& d : secoesModelo()) {
        SecaoModelo s;
        s.nome = d.nome;
        // The other sections start hidden but still receive fields below, so they have columns as
        // soon as someone shows them.
        s.exibir = d.conjunto == ConjuntoGeral::Pastas || d.conjunto == ConjuntoGeral::Movimentacoes ||
                   d.conjunto == ConjuntoGeral::Distribuicoes || d.conjunto == ConjuntoGeral::Objetos;
        const QList<ColunaConjunto> colunas = colunasConjunto(d.conjunto, catalogos);
        const Catalogo& cat = catalogos[visaoDoConjunto(d.conjunto)];
        for (const ColunaConjunto& c : colunas) {
            // A column must also be in the catalogue of the data set's view and be orderable
            // there; without a catalogue entry it is passed over.
            const CampoCatalogo* f = cat.campo(c.nome);
            if (f && f->ordenavel) s.campos << CampoModelo{c.nome, {}, larguraPadraoCampo(c.tipoColuna), false};
        }
        // No column was orderable, so up to six are taken in data set order, leaving out the
        // folder column. With nine columns and the folder first, these are the second to the
        // seventh.
        if (s.campos.isEmpty())
            for (const ColunaConjunto& c : colunas) {
                // Case is ignored because the table spells this column both "Pasta" and "pasta".
                if (c.nome.compare(d.colunaPasta, Qt::CaseInsensitive) == 0) continue;
                s.campos << CampoModelo{c.nome, {}, larguraPadraoCampo(c.tipoColuna), false};
                if (s.campos.size() == 6) break;
            }
        m.secoes << s;
    }
    return m;
}

QString LeituraModelo::aviso() const
{
    if (descartados.isEmpty()) return {};
    return tm("Os campos abaixo não existem nos dados do relatório e foram retirados do modelo:\n") + descartados.join(QLatin1Char('\n'));
}

LeituraModelo LeModelo(const QByteArray& conteudo, const CatalogosRelatorio& catalogos)
{
    LeituraModelo r;
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(conteudo, &erro);
    // Valid JSON whose top level is a list is refused here too, since the reader needs an object.
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) {
        r.erro = tm("o arquivo não é um modelo de relatório do Lavrix");
        return r;
    }
    try {
        // The layout is assigned only after a complete read, so a refusal leaves it empty and ok()
        // false.
        r.modelo = leModeloJson(doc.object(), catalogos, r.descartados);
    } catch (const RecusaModelo& e) {
        r.erro = e.motivo;
        r.descartados.clear();
    }
    return r;
}

// Every option is written, defaults included, so a saved layout does not depend on the reader's
// defaults. A key added here must also be allowed in the matching somenteChaves call of
// leModeloJson, or the program refuses its own files. QJsonObject sorts its keys, but the order of
// sections and fields is kept by the arrays.
QByteArray GravaModelo(const ModeloRelatorio& m)
{
    QJsonObject raiz;
    raiz.insert(tm("formato"), QLatin1String(kFormatoModelo));
    raiz.insert(tm("versao"), kVersaoModelo);
    raiz.insert(tm("titulo"), m.titulo);
    raiz.insert(tm("pagina"), QJsonObject{{tm("papel"), m.papel == PapelModelo::A4 ? tm("A4") : tm("Carta")},
                                          {tm("orientacao"), m.paisagem ? tm("Paisagem") : tm("Retrato")},
                                          {tm("margem"), m.margem}});
    raiz.insert(tm("pastas"), QJsonObject{{tm("forma"), m.formaPastas == FormaPastasModelo::Colunas ? tm("Colunas") : tm("Bloco")},
                                          {tm("novaPagina"), m.novaPaginaPorPasta}});
    raiz.insert(tm("resumo"), m.resumo);
    QJsonArray secoes;
    for (const SecaoModelo& s : m.secoes) {
        QJsonArray campos;
        for (const CampoModelo& c : s.campos)
            campos.append(QJsonObject{{tm("campo"), c.campo}, {tm("legenda"), c.legenda}, {tm("largura"), c.largura}, {tm("soma"), c.soma}});
        secoes.append(QJsonObject{{tm("nome"), s.nome}, {tm("exibir"), s.exibir}, {tm("campos"), campos}});
    }
    raiz.insert(tm("secoes"), secoes);
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

QString TextoErroAbrirModelo(const QString& caminho, const QString& motivo)
{
    // Both texts go into one arg call, so a "%2" inside a file name stays as it is instead of
    // being replaced by the reason.
    return tm("Não foi possível abrir o modelo de relatório \"%1\": %2.").arg(caminho, motivo);
}

LeituraModelo AbreArquivoModelo(const QString& caminho, const CatalogosRelatorio& catalogos)
{
    QFile f(caminho);
    // Tested before the file is opened, ignoring case, so "X.LVREL" passes.
    if (!caminho.endsWith(extensaoModelo(), Qt::CaseInsensitive)) {
        LeituraModelo r;
        r.erro = tm("o arquivo não é um modelo de relatório do Lavrix (%1)").arg(extensaoModelo());
        return r;
    }
    // A layout is a few kilobytes; anything far larger is not one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4 * 1024 * 1024) {
        // An unopened file and one above 4,194,304 bytes get the same message. The size is tested
        // before readAll, so a huge file is not loaded into memory.
        LeituraModelo r;
        r.erro = tm("o arquivo não pôde ser lido");
        return r;
    }
    return LeModelo(f.readAll(), catalogos);
}

void SalvaArquivoModelo(const QString& caminho, const ModeloRelatorio& modelo)
{
    QSaveFile f(caminho);
    // QSaveFile writes to a temporary file and replaces the target at commit, so an earlier layout
    // survives a failed write. The message is stored as UTF-8 and must be decoded as such from
    // what().
    if (!f.open(QIODevice::WriteOnly) || f.write(GravaModelo(modelo)) < 0 || !f.commit())
        throw ErroArquivoModelo(tm("Não foi possível gravar o modelo de relatório \"%1\".").arg(caminho).toStdString());
}

// The pattern must agree with extensaoModelo, which AbreArquivoModelo tests.
QString filtroArquivosModelo() { return tm("Modelos de relatório (*.lvrel)"); }

} // namespace lavrix::reports
