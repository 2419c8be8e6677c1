/*
 * Works out the captions, pixel shifts and amounts that vary by customer and returns them as plain
 * values for others to apply. Role and value captions come from core and are rearranged into the
 * report's own structs. The line count of the other party's text decides the growth of its band,
 * and PosicoesComDeslocamento applies a shift to a copy of the design. Corrections are obtained
 * through a function the caller passes in. InstanciaMovimentoUlmo alone keeps something from one
 * call to the next.
 */
#include "reports/rules/comportamentorelproc.h"
#include "core/routines/papeisdemanda.h"
#include "reports/rules/ajusterelproc.h"

#include <cmath>

namespace lavrix::reports {

const QList<QPair<QString, QString>>& ParesDemandaRelProc() { return core::ParesDemanda(); }

PapeisDemandaRelProc VerificaDemanda(const QString& papelCliente)
{
    const core::PapeisDemanda p = core::PapeisDaDemanda(papelCliente);
    PapeisDemandaRelProc r;
    r.cliente = p.cliente;
    r.outraParte = p.outraParte;
    return r;
}

// Counts breaks and adds one, so a final break adds a line: "A" gives 1 and "A\n" gives 2.
int LinhasTextoRelProc(const QString& texto)
{
    if (texto.isEmpty()) return 0;
    QString t = texto;
    // The pair is replaced first; otherwise "A\r\nB" would count two breaks and give 3 lines
    // instead of 2.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return int(t.count(QLatin1Char('\n'))) + 1;
}

// The whole count is multiplied, not just the extra lines: one line gives 0, two give 26.
int DeslocaCamposOutraParte(int linhas) { return linhas >= 2 ? 13 * linhas : 0; }

// A single line of 75 characters gives x = 1.25, and 1.25 * 18 = 22.5 rounds to 22. Four short
// lines give x = 4 with a step of 15, a shift of 60. The band grows to 440 even when the shift is
// 0, as for an empty text.
AjusteBandaOstrem ExpandeBandaOutraParte(const QString& outraParte)
{
    const qsizetype tamanho = outraParte.size();
    const int linhas = LinhasTextoRelProc(outraParte);
    double x = 0;
    if (tamanho > 60) x = double(tamanho) / 60.0;
    if (linhas > x) x = linhas;
    AjusteBandaOstrem a;
    // The step follows the real line count, not x: 600 characters without a break still use 18 and
    // shift by 180.
    a.passoLinha = linhas > 3 ? 15 : 18;
    // Halves round to even, as the layout's rounding does.
    a.deslocamento = x > 1 ? int(std::nearbyint(x * a.passoLinha)) : 0;
    a.alturaBanda = 440;
    a.alturaOutraParte = 0;
    return a;
}

// The member defaults of AjusteBandaOstrem are the design, so an empty initializer restores it.
AjusteBandaOstrem RestauraBandaOutraParte() { return {}; }

// An element exactly at the reference stays. With reference 100 and shift 26, tops 100 and 120
// become 100 and 146.
QList<ElementoBandaRelProc> PosicoesComDeslocamento(const QList<ElementoBandaRelProc>& desenho, qreal referencia,
                                                    qreal deslocamento)
{
    QList<ElementoBandaRelProc> r = desenho;
    for (ElementoBandaRelProc& e : r)
        if (e.topo > referencia) e.topo += deslocamento;
    return r;
}

const QStringList& ControlesForaDoModelo4Orvane()
{
    static const QStringList nomes = {
        // Projects/folders and complement tabs.
        QStringLiteral("Edtadvoutraparte"), QStringLiteral("DBLookupComboBox15"), QStringLiteral("DBLookupComboBox20"),
        QStringLiteral("dbUnidade"), QStringLiteral("DBLookupComboBox18"), QStringLiteral("DBLookupComboBox12"),
        QStringLiteral("EdtContrato"), QStringLiteral("DBLookupComboBox32"), QStringLiteral("DBLookupComboBox19"),
        QStringLiteral("DBLookupComboBox5"),
        // The value ranges of the process tab.
        QStringLiteral("Edit1"), QStringLiteral("Label_e_Edit1"), QStringLiteral("Edit10"), QStringLiteral("Edit11"),
        QStringLiteral("Label_e_Edit11"), QStringLiteral("Edit12"),
        // The movement and objects tabs.
        QStringLiteral("DBLookupComboBox1"), QStringLiteral("DBLookupComboBox10"), QStringLiteral("edtQtdMov"),
        QStringLiteral("cbOBSMov"), QStringLiteral("cbResponsavel"), QStringLiteral("cbValor"),
        QStringLiteral("DBLookupComboBox4"), QStringLiteral("DBLookupComboBox7"), QStringLiteral("DBLookupComboBox11"),
        // The options of the lower panel.
        QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2"), QStringLiteral("CheckBox3"), QStringLiteral("CheckBox4"),
        QStringLiteral("CheckBox5"), QStringLiteral("CheckBox6"), QStringLiteral("CheckBox7"), QStringLiteral("CheckBox8"),
        QStringLiteral("cbDescricaoObjetos"), QStringLiteral("cbApenso"), QStringLiteral("cbIndice"),
        QStringLiteral("cbCorrecaoMonetaria"), QStringLiteral("chbLitis"),
    };
    return nomes;
}

std::optional<bool> HabilitaControlesModelo4(const QString& perfil, int modelo)
{
    // No value means the controls must be left as they are, which differs from false. For a
    // profile that has the rule, any model but 4 gives true, so leaving model 4 enables them
    // again.
    if (!PerfilDoRelProc(perfil).controlesModelo4) return std::nullopt;
    return modelo != 4;
}

// The possible loss and "probPerda" use the short captions, the two "Longa" fields the long one.
LegendasValorRelProc AjustaLabels(const core::LegendasValor& v)
{
    LegendasValorRelProc l;
    const QString entre = QStringLiteral(" entre");
    const QString dois = QStringLiteral(":");
    l.valorProvavelEntre = v.valorProvavel + entre;
    l.valorFinalEntre = v.valorFinal + entre;
    l.possibPerda = v.possibPerdaCurta;
    l.valorProvavel = v.valorProvavel;
    l.valorProvavelDois = v.valorProvavel + dois;
    l.valorArbitrado = v.valorArbitrado;
    l.valorFinal = v.valorFinal;
    l.probPerda = v.probPerdaCurta + dois;
    l.chancesPerda = v.chancesPerda;
    l.probPerdaLongaDois = v.probPerdaLonga + dois;
    l.probPerdaLonga = v.probPerdaLonga;
    return l;
}

// With principal 100 flagged and corrected to 110, interest 20 unflagged and the rest zero, the
// correction is 10, the interest row shows 30, the principal row stays at 100 and the updated
// total is 130.
FinanceiroUlmo CalculaFinanceiroUlmo(const ValorDetalhadoUlmo& v,
                                     const std::function<std::optional<Currency>(Currency)>& corrige)
{
    FinanceiroUlmo f;
    // This order ties each amount to its flag, mark and correction; index 2 must remain the
    // interest.
    const Currency valores[5] = {v.principal, v.multa, v.juros, v.livre1, v.livre2};
    Currency somaCorrecoes;
    Currency somaValores;
    for (int i = 0; i < 5; ++i) {
        f.valores[i] = valores[i];
        f.corrigido[i] = valores[i];
        somaValores += valores[i];
        if (v.corrige[i]) {
            // An empty function is tested first because calling it would throw. Without a
            // corrected amount the correction is zero, yet the row keeps its "[x]".
            const std::optional<Currency> c = corrige ? corrige(valores[i]) : std::nullopt;
            f.correcoes[i] = c ? *c - valores[i] : Currency();
            f.marcas[i] = QStringLiteral("[x]");
        } else {
            f.marcas[i] = QStringLiteral("[  ]");
        }
        somaCorrecoes += f.correcoes[i];
    }
    // The interest row carries the corrections of the five amounts.
    f.corrigido[2] = v.juros + somaCorrecoes;
    // Equals the sum of the "corrigido" rows, since the corrections were added to just one of
    // them.
    f.atualizado = somaValores + somaCorrecoes;
    f.nomeLivre1 = v.nomeLivre1;
    f.nomeLivre2 = v.nomeLivre2;
    return f;
}

// Each call updates the memory, so call it once per movement in print order: instances 1, 1, 2
// give "1", empty, "2".
QString InstanciaMovimentoUlmo::cabecalho(const QString& instancia)
{
    const bool repete = m_ultima && *m_ultima == instancia;
    m_ultima = instancia;
    return repete ? QString() : instancia;
}

} // namespace lavrix::reports
