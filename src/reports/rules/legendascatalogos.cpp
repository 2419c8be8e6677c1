/*
 * Rewrites the captions of a catalogue in place, in layers: the installation's value captions,
 * then the tax word table where the installation asks for it, then the names of the free fields.
 * montaCatalogo runs the layers in that order, and a later one works on what the earlier ones
 * left. Columns are found by name and only their captions change.
 */
#include "reports/rules/legendascatalogos.h"

#include "reports/rules/ajusterelatorios.h"

namespace lavrix::reports {

namespace {

void poeLegenda(Catalogo& c, const char* nome, const QString& legenda)
{
    // A name the catalogue lacks is passed over, so a misspelt column shows no error, only an
    // unchanged caption.
    if (CampoCatalogo* f = c.campo(QString::fromLatin1(nome))) {
        f->rotulo = legenda;
        f->rotuloLista = legenda;
    }
}

} // namespace

void aplicaLegendasValor(Catalogo& c, const core::LegendasValor& l)
{
    if (c.visao() == VisaoRelatorio::Pastas) {
        poeLegenda(c, "ValorProvavel", l.valorProvavel);
        poeLegenda(c, "ValorPCausaCorrigido", l.valorProvavel + QStringLiteral(" Corrigido"));
        poeLegenda(c, "ValorProvavelTributoTotal", l.valorProvavel + QStringLiteral(" dos Tributos (Total)"));
        poeLegenda(c, "ValorCond", l.valorArbitrado);
        poeLegenda(c, "ValorFinal", l.valorFinal);
        // Psucesso exists in both views but takes a different caption in each: the possibility
        // here, the probability in the objects.
        poeLegenda(c, "Psucesso", l.possibPerdaLonga);
    } else if (c.visao() == VisaoRelatorio::Objetos) {
        const QString doObjeto = QStringLiteral(" do Objeto");
        const QString corrigido = QStringLiteral(" do Objeto (Corrigido)");
        poeLegenda(c, "ValorProvavelObjeto", l.valorProvavel + doObjeto);
        poeLegenda(c, "ValorCondenadoObjeto", l.valorArbitrado + doObjeto);
        poeLegenda(c, "ValorFinalObjeto", l.valorFinal + doObjeto);
        poeLegenda(c, "ValorProvavelCorrigido", l.valorProvavel + corrigido);
        poeLegenda(c, "ValorCondenadoCorrigido", l.valorArbitrado + corrigido);
        poeLegenda(c, "ValorFinalCorrigido", l.valorFinal + corrigido);
        poeLegenda(c, "Psucesso", l.probPerdaLonga);
    }
}

void aplicaCamposConfig(Catalogo& c, const QString (&nomes)[3])
{
    if (c.visao() != VisaoRelatorio::Pastas) return;
    for (int i = 0; i < 3; ++i) {
        const QString nome = QStringLiteral("Config%1").arg(i + 1);
        // Only the list caption changes. With a blank second name, i = 1 gives "Config2"; a name
        // that is not blank is kept untrimmed.
        if (CampoCatalogo* f = c.campo(nome)) f->rotuloLista = nomes[i].trimmed().isEmpty() ? nome : nomes[i];
    }
}

QString legendaTributos(const QString& legenda, VisaoRelatorio visao)
{
    QString r = legenda;
    r.replace(QStringLiteral("Objeto"), QStringLiteral("Tributo"));
    r.replace(QStringLiteral("objeto"), QStringLiteral("tributo"));
    if (visao == VisaoRelatorio::Distribuicoes) r.replace(QStringLiteral("Tribunal"), QStringLiteral("Juízo"));
    // A whole-caption test: "Descrição" alone changes here, while "Descrição do Objeto" has
    // already become "Descrição do Tributo" and stays so.
    if (visao == VisaoRelatorio::Objetos && r == QStringLiteral("Descrição")) r = QStringLiteral("Justificativa");
    if (r == QStringLiteral("Pólo")) r = QStringLiteral("Contingência");
    r.replace(QStringLiteral("Outra Parte"), QStringLiteral("Parte Adversa"));
    if (r == QStringLiteral("Identificador do Cliente")) r = QStringLiteral("CAF/CPT/OS");
    return r;
}

void aplicaPalavrasTributos(Catalogo& c)
{
    for (CampoCatalogo& f : c.campos()) {
        f.rotulo = legendaTributos(f.rotulo, c.visao());
        f.rotuloLista = legendaTributos(f.rotuloLista, c.visao());
        // Has to come after the word table, whose result for the list caption it replaces; the
        // printed caption keeps the table's wording.
        if (f.nome == QStringLiteral("Rito")) f.rotuloLista = QStringLiteral("Situação do Processo");
        if (f.nome == QStringLiteral("Pólo") || f.rotuloLista == QStringLiteral("Pólo"))
            f.rotuloLista = QStringLiteral("Contingência");
    }
}

Catalogo montaCatalogo(VisaoRelatorio visao, const AjustesLegendas& a)
{
    Catalogo c = catalogoPadrao(visao);
    aplicaLegendasValor(c, a.legendas);
    // Runs after the value captions so that their suffixes are translated too: a caption ending in
    // " do Objeto (Corrigido)" ends in " do Tributo (Corrigido)".
    if (TemAjusteRelatorios(a.instalacao, DiferencaRelatorios::PalavrasTributos)) aplicaPalavrasTributos(c);
    // The free fields' names are the firm's own words: no table rewrites them.
    aplicaCamposConfig(c, a.camposConfig);
    return c;
}

} // namespace lavrix::reports
