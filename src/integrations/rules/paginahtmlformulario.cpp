#include "integrations/rules/paginahtmlformulario.h"

#include <QStringList>

namespace lavrix::integrations {

namespace {

QString phU8(const char* t) { return QString::fromUtf8(t); }

const QString kSeparadorOpcoes = QStringLiteral("&nbsp;&nbsp;&nbsp;");

// A text inside a single-quoted script string within a script element.
QString escapaTextoScript(const QString& texto)
{
    QString s;
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '\\': s += QStringLiteral("\\\\"); break;
        case '\'': s += QStringLiteral("\\'"); break;
        case '"': s += QStringLiteral("\\x22"); break;
        case '<': s += QStringLiteral("\\x3c"); break;
        case '>': s += QStringLiteral("\\x3e"); break;
        case '&': s += QStringLiteral("\\x26"); break;
        case '\n': s += QStringLiteral("\\n"); break;
        case '\r': s += QStringLiteral("\\r"); break;
        default: s += c;
        }
    }
    return s;
}

QString atributo(const char* nome, const QString& valor)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(nome), escapaAtributoHtml(valor));
}

struct CampoHtml {
    QString id;
    QString caption;
    bool obrigatorio;
    QString hint;
    QString classe() const { return obrigatorio ? QStringLiteral("required") : QStringLiteral("inputAux"); }
    QString titulo() const { return hint.isEmpty() ? QString() : atributo("title", hint); }
    QString rotulo() const
    {
        return caption.trimmed().isEmpty()
            ? QString()
            : QStringLiteral("<span class=\"titulo\">%1</span><br>").arg(escapaTextoHtml(caption));
    }
    QString legenda() const
    {
        return caption.trimmed().isEmpty()
            ? QString()
            : QStringLiteral("<legend class=\"titulo\">%1</legend>").arg(escapaTextoHtml(caption));
    }
    QString oculto(const QString& valor) const
    {
        const QString nome = id + QStringLiteral("_hidden");
        return QStringLiteral("<input type=\"hidden\"") + atributo("id", nome) + atributo("name", nome)
               + (valor.isEmpty() ? QString() : atributo("value", valor)) + QLatin1Char('>');
    }
};

// The "text" markup; `escondido` for the "other" boxes.
QString caixaTexto(const CampoHtml& c, bool escondido)
{
    return QStringLiteral("<br><div") + atributo("id", c.id + QStringLiteral("_div"))
           + (escondido ? QStringLiteral(" style=\"display:none\"") : QString()) + QLatin1Char('>') + c.rotulo()
           + QStringLiteral("<input type=\"text\"") + atributo("id", c.id) + atributo("name", c.id) + c.titulo()
           + atributo("class", c.classe()) + QStringLiteral("></div>");
}

QString caixaOutro(const CampoHtml& c)
{
    return caixaTexto(CampoHtml{c.id + QStringLiteral("_other"), phU8("Outro(a)"), c.obrigatorio, c.hint}, true);
}

// DEFAULT: the value of the last item marked as default.
QString valorPadrao(const QList<ItemPrevia>& itens)
{
    QString v;
    for (const ItemPrevia& i : itens)
        if (i.padrao) v = i.valor;
    return v;
}

QString radios(const CampoHtml& c, const QList<ItemPrevia>& itens, bool comOutro)
{
    QStringList botoes;
    for (const ItemPrevia& i : itens)
        botoes << QStringLiteral("<input type=\"radio\"") + atributo("name", c.id)
                      + atributo("id", c.id + QLatin1Char('_') + i.valor) + atributo("value", i.valor)
                      + atributo("onclick", comOutro ? QStringLiteral("showOtherRadio(this, false)")
                                                     : QStringLiteral("setValueCampoHidden(this.name, this.value)"))
                      + atributo("class", c.classe()) + (i.padrao ? QStringLiteral(" checked") : QString())
                      + c.titulo() + QLatin1Char('>') + escapaTextoHtml(i.descricao);
    if (comOutro)
        botoes << QStringLiteral("<input type=\"radio\"") + atributo("name", c.id)
                      + atributo("id", c.id + QStringLiteral("_other")) + QStringLiteral(" value=\"_OTHER\"")
                      + QStringLiteral(" onclick=\"showOtherRadio(this, true)\"") + atributo("class", c.classe())
                      + c.titulo() + phU8(">Outro(a)");
    return QStringLiteral("<br><fieldset>") + c.legenda() + botoes.join(kSeparadorOpcoes)
           + QStringLiteral("</fieldset>") + (comOutro ? caixaOutro(c) : QString()) + c.oculto(valorPadrao(itens));
}

QString lista(const CampoHtml& c, const QList<ItemPrevia>& itens, bool comOutro)
{
    QString s = QStringLiteral("<br>") + c.rotulo() + QStringLiteral("<select") + atributo("name", c.id)
                + atributo("id", c.id)
                + atributo("onchange", comOutro ? QStringLiteral("showOtherSelect(this)")
                                                : QStringLiteral("setValueCampoHidden(this.name, this.value)"))
                + atributo("class", c.classe()) + c.titulo() + QLatin1Char('>');
    if (!c.obrigatorio) s += QStringLiteral("<option value=\"\"></option>");
    for (const ItemPrevia& i : itens)
        s += QStringLiteral("<option") + atributo("id", c.id + QLatin1Char('_') + i.valor) + atributo("value", i.valor)
             + (i.padrao ? QStringLiteral(" selected") : QString()) + QLatin1Char('>') + escapaTextoHtml(i.descricao)
             + QStringLiteral("</option>");
    if (comOutro && !itens.isEmpty())
        s += QStringLiteral("<option") + atributo("id", c.id + QStringLiteral("_other"))
             + phU8(" value=\"_OTHER\">Outro(a)</option>");
    s += QStringLiteral("</select>");
    if (comOutro) s += caixaOutro(c);
    return s + c.oculto(valorPadrao(itens));
}

QString ligacaoImagem(const CampoHtml& c, const char* acao, const char* imagem)
{
    return QStringLiteral("<br><a href=\"#\" onclick=\"%1\"><img src=\"%2\" border=\"0\"")
               .arg(QLatin1String(acao), QLatin1String(imagem))
           + atributo("title", c.caption) + c.titulo() + QStringLiteral("></a>");
}

} // namespace

QString escapaTextoHtml(const QString& texto) { return texto.toHtmlEscaped(); }

QString escapaAtributoHtml(const QString& texto)
{
    return texto.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString HtmlCampo(const QString& id, const QString& caption, bool obrigatorio, const QString& tipo,
                  const QString& hint, const QList<ItemPrevia>& itens, const QDate& hoje)
{
    const CampoHtml c{id, caption, obrigatorio, hint.trimmed()};
    const QString classe = atributo("class", c.classe());
    if (tipo == QLatin1String("text")) return caixaTexto(c, false);
    if (tipo == QLatin1String("TextArea"))
        return QStringLiteral("<br>") + c.rotulo() + QStringLiteral("<textarea") + atributo("name", id)
               + atributo("id", id) + QStringLiteral(" rows=\"5\" cols=\"40\"") + classe + c.titulo()
               + QStringLiteral("></textarea>");
    if (tipo == QLatin1String("date"))
        return QStringLiteral("<br>") + c.rotulo() + QStringLiteral("<input type=\"text\"") + atributo("id", id)
               + atributo("name", id)
               + QStringLiteral(" onkeypress=\"formatar(this, frtDATA)\" maxlength=\"10\" size=\"12\"") + c.titulo()
               + classe + atributo("value", obrigatorio ? hoje.toString(QStringLiteral("dd/MM/yyyy")) : QString())
               + QStringLiteral("><a onclick=\"mostraCalendario()\" style=\"cursor:pointer\">"
                                "<img src=\"cal.gif\" border=\"0\"></a>");
    if (tipo == QLatin1String("money"))
        return QStringLiteral("<br>") + c.rotulo() + QStringLiteral("<input type=\"text\"") + atributo("id", id)
               + atributo("name", id) + QStringLiteral(" onkeydown=\"formatarMoeda(this,20,event,2)\" size=\"12\"")
               + c.titulo() + classe + QLatin1Char('>');
    const QString acaoOculto = QStringLiteral(" onclick=\"setValueCampoHidden(this.name, this.value)\"");
    if (tipo == QLatin1String("YesNo"))
        return QStringLiteral("<br><fieldset>") + c.legenda() + QStringLiteral("<input type=\"radio\"")
               + atributo("name", id) + atributo("id", id + QStringLiteral("_S")) + QStringLiteral(" value=\"S\"")
               + classe + c.titulo() + acaoOculto + QStringLiteral(">Sim") + kSeparadorOpcoes
               + QStringLiteral("<input type=\"radio\"") + atributo("name", id) + atributo("id", id + QStringLiteral("_N"))
               + QStringLiteral(" value=\"N\"") + classe + (obrigatorio ? QStringLiteral(" checked") : QString())
               + c.titulo() + acaoOculto + phU8(">Não</fieldset>")
               + c.oculto(obrigatorio ? QStringLiteral("N") : QString());
    if (tipo == QLatin1String("ComboBoxYesNo"))
        return QStringLiteral("<br>") + c.rotulo() + QStringLiteral("<select") + atributo("name", id)
               + atributo("id", id)
               + QStringLiteral(" style=\"width:100px;\" onchange=\"setValueCampoHidden(this.name, this.value)\"")
               + classe + c.titulo() + QLatin1Char('>')
               + (obrigatorio ? QString() : QStringLiteral("<option value=\"\"></option>"))
               + QStringLiteral("<option value=\"N\"") + (obrigatorio ? QStringLiteral(" selected") : QString())
               + phU8(">Não</option><option value=\"S\">Sim</option></select>")
               + c.oculto(obrigatorio ? QStringLiteral("N") : QString());
    if (tipo == QLatin1String("RadioOption")) return radios(c, itens, false);
    if (tipo == QLatin1String("RadioOptionWithOther")) return radios(c, itens, true);
    if (tipo == QLatin1String("ComboBoxOption")) return lista(c, itens, false);
    if (tipo == QLatin1String("ComboBoxOptionWithOther")) return lista(c, itens, true);
    if (tipo == QLatin1String("DocGED")) return ligacaoImagem(c, "abreGED()", "ged.jpg");
    if (tipo == QLatin1String("Debite")) return ligacaoImagem(c, "abreDebite()", "debite2.png") + QStringLiteral("Debite");
    return QStringLiteral("TipoInexistente");
}

QStringList cabecalhoPaginaHtml()
{
    return {
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        phU8("<title>Pré-visualização de Formulário</title>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("table { font-family: verdana; font-size: 10px; width: 100%; background-color: #DFDFDF; }"),
        QStringLiteral("th { background-color: #6896AB; text-align: center; font-style: bold; font-size: 12px; }"),
        QStringLiteral("td { text-align: left; }"),
        QStringLiteral(".inputAux .required { font-family: verdana; font-size: 10px; color: #999999; border: 1px solid "
                       "#999999; background: #F8F8F8; }"),
        QStringLiteral(".titulo { font-family: verdana; font-size: 10px; font-weight: bold; }"),
        QStringLiteral(".botao { width: 70px; }"),
        QStringLiteral(".divcontainer { height: 425px; width: 100%; background-color: #DFDFDF; overflow: auto; }"),
        QStringLiteral(".divbuttons { height: 35px; width: 100%; text-align: center; background-color: #DFDFDF; }"),
        QStringLiteral("</style>"),
        QStringLiteral("<script type=\"text/javascript\">"),
        QStringLiteral("var paginas = new Array();"),
        QStringLiteral("var num_pagina = 0;"),
        QStringLiteral("var anterior = '';"),
        QStringLiteral("var atual = -1;"),
        QStringLiteral("var frtDATA = '##/##/####';"),
        QStringLiteral("function setValueCampoHidden(name, value) { var h = document.getElementById(name + '_hidden'); "
                       "if (h) h.value = value; }"),
        QStringLiteral("function addPagina(id, campo_mestre, valor_mestre, pagina_final, pagina_anterior) { "
                       "if (atual < 0) atual = num_pagina; paginas[num_pagina] = { id: id, campo_mestre: campo_mestre, "
                       "valor_mestre: valor_mestre, pagina_final: pagina_final, pagina_anterior: pagina_anterior }; "
                       "num_pagina++; }"),
        QStringLiteral("function carregaPagina(pagina_id) { for (var i = 0; i < num_pagina; i++) { "
                       "var d = document.getElementById('pagina_' + paginas[i].id); if (paginas[i].id == pagina_id) { "
                       "if (d) d.style.display = ''; atual = i; } else if (d) { d.style.display = 'none'; } } "
                       "setButtons(); }"),
        QStringLiteral("function nextPagina() { if (atual < 0) return; var corrente = paginas[atual]; "
                       "for (var i = atual + 1; i < num_pagina; i++) { var p = paginas[i]; "
                       "if (p.campo_mestre == '') { carregaPagina(p.id); return; } "
                       "var h = document.getElementById(p.campo_mestre + '_hidden'); "
                       "if (h && h.value == p.valor_mestre && p.pagina_anterior == corrente.id) { "
                       "carregaPagina(p.id); return; } } }"),
        QStringLiteral("function priorPagina() { if (anterior != '') carregaPagina(anterior); }"),
        QStringLiteral("function setButtons() { if (atual >= 0) anterior = paginas[atual].pagina_anterior; "
                       "var a = document.getElementById('btn_anterior'); var p = document.getElementById('btn_proximo'); "
                       "var c = document.getElementById('btn_confirmar'); if (a) a.style.display = (anterior != '') ? '' "
                       ": 'none'; if (atual >= 0 && paginas[atual].pagina_final == 'False') { if (c) c.style.display = "
                       "'none'; if (p) p.style.display = ''; } else { if (c) c.style.display = ''; if (p) "
                       "p.style.display = 'none'; } }"),
        phU8("function mostraCalendario() { alert('Este botão mostra calendário para seleção de data!'); }"),
        phU8("function confirmarForm() { alert('Este botão confirmar informações preenchidas em formulário!'); }"),
        phU8("function sair() { alert('Este botão apenas fecha formulário de confirmação!'); }"),
        phU8("function abreGED() { alert('Este botão abre o GED para incluir um novo arquivo.'); }"),
        phU8("function abreDebite() { alert('Este botão abre o cadastro de Debite.'); }"),
        QStringLiteral("function showOtherSelect(obj) { var d = document.getElementById(obj.name + '_other_div'); "
                       "if (d) d.style.display = (obj.value == '_OTHER') ? '' : 'none'; "
                       "setValueCampoHidden(obj.name, obj.value); }"),
        QStringLiteral("function showOtherRadio(obj, other) { var d = document.getElementById(obj.name + '_other_div'); "
                       "if (d) d.style.display = (obj.checked && other) ? '' : 'none'; "
                       "setValueCampoHidden(obj.name, obj.value); }"),
        QStringLiteral("function limpar(valor, validos) { var result = ''; for (var i = 0; i < valor.length; i++) { "
                       "var p = validos.indexOf(valor.charAt(i)); if (p >= 0) result += p; } return result; }"),
        QStringLiteral("function formatar(src, mask) { var i = src.value.length; var saida = mask.substring(0, 1); "
                       "var texto = mask.substring(i); if (texto.substring(0, 1) != saida) "
                       "src.value += texto.substring(0, 1); }"),
        QStringLiteral("function formatarMoeda(campo, tammax, teclapres, decimal) { var tecla = teclapres.keyCode; "
                       "var vr = limpar(campo.value, '0123456789'); var tam = vr.length; var dec = decimal; "
                       "if (tam < tammax && tecla != 8) tam = vr.length + 1; if (tecla == 8) tam = tam - 1; "
                       "if (tecla == 8 || (tecla >= 48 && tecla <= 57) || (tecla >= 96 && tecla <= 105)) { "
                       "if (tam <= dec) campo.value = vr; "
                       "if (tam > dec && tam <= 5) campo.value = vr.substr(0, tam - 2) + ',' + vr.substr(tam - dec, tam); "
                       "if (tam >= 6 && tam <= 8) campo.value = vr.substr(0, tam - 5) + '.' + vr.substr(tam - 5, 3) + "
                       "',' + vr.substr(tam - dec, tam); "
                       "if (tam >= 9 && tam <= 11) campo.value = vr.substr(0, tam - 8) + '.' + vr.substr(tam - 8, 3) + "
                       "'.' + vr.substr(tam - 5, 3) + ',' + vr.substr(tam - dec, tam); "
                       "if (tam >= 12 && tam <= 14) campo.value = vr.substr(0, tam - 11) + '.' + vr.substr(tam - 11, 3) "
                       "+ '.' + vr.substr(tam - 8, 3) + '.' + vr.substr(tam - 5, 3) + ',' + vr.substr(tam - dec, tam); "
                       "if (tam >= 15 && tam <= 17) campo.value = vr.substr(0, tam - 14) + '.' + vr.substr(tam - 14, 3) "
                       "+ '.' + vr.substr(tam - 11, 3) + '.' + vr.substr(tam - 8, 3) + '.' + vr.substr(tam - 5, 3) + "
                       "',' + vr.substr(tam - 2, tam); } }"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
    };
}

QString paginaHtml(const DadosPrevia& dados, bool simulacao, const QDate& hoje)
{
    QStringList l{QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>")};
    l << cabecalhoPaginaHtml();
    l << QStringLiteral("<body>");
    int pagina = 0;
    bool aberta = false;
    bool primeira = true;
    for (const LinhaPrevia& r : dados.linhas) {
        if (!aberta || r.paginaId != pagina) {
            if (aberta) l << QStringLiteral("</table>") << QStringLiteral("</div>");
            if (simulacao) {
                const QString final = r.paginaFinal.isNull() || !r.paginaFinal.isValid()
                    ? QString()
                    : (r.paginaFinal.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False"));
                const QString anterior = r.paginaAnterior.isNull() || !r.paginaAnterior.isValid()
                    ? QString()
                    : r.paginaAnterior.toString();
                l << QStringLiteral("<script type=\"text/javascript\">addPagina('%1', '%2', '%3', '%4', '%5');</script>")
                         .arg(QString::number(r.paginaId), escapaTextoScript(r.campoMestre),
                              escapaTextoScript(r.valorMestre), final, escapaTextoScript(anterior));
            }
            l << QStringLiteral("<div class=\"divcontainer\" id=\"pagina_%1\"").arg(r.paginaId);
            if (simulacao && !primeira) l << QStringLiteral(" style=\"display:none\"");
            l << QStringLiteral(">") << QStringLiteral("<table>");
            l << QStringLiteral("<tr><th>%1</th></tr>")
                     .arg(escapaTextoHtml(dados.descricaoFormulario + QLatin1Char(' ') + r.paginaNome));
            pagina = r.paginaId;
            aberta = true;
            primeira = false;
        }
        QList<ItemPrevia> itens;
        for (const ItemPrevia& i : dados.itens)
            if (i.modeloId == r.modeloId) itens << i;
        l << QStringLiteral("<tr><td>") + HtmlCampo(r.modeloId, r.nome, r.obrigatorio, r.tipo, r.descricao, itens, hoje)
                 + QStringLiteral("</td></tr>");
    }
    if (aberta) l << QStringLiteral("</table>") << QStringLiteral("</div>");
    if (simulacao) {
        l << QStringLiteral("<div class=\"divbuttons\">");
        l << QStringLiteral("<input class=\"botao\" type=\"button\" id=\"btn_anterior\" value=\"Anterior\" "
                            "onclick=\"priorPagina()\">");
        l << phU8("<input class=\"botao\" type=\"button\" id=\"btn_proximo\" value=\"Próximo\" onclick=\"nextPagina()\">");
        l << QStringLiteral("<input class=\"botao\" type=\"button\" id=\"btn_confirmar\" value=\"Confirmar\" "
                            "onclick=\"confirmarForm()\">");
        l << QStringLiteral("<input class=\"botao\" type=\"button\" id=\"btn_sair\" value=\"Sair\" onclick=\"sair()\">");
        l << QStringLiteral("</div>");
        l << QStringLiteral("<script type=\"text/javascript\">setButtons();</script>");
    }
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace lavrix::integrations
