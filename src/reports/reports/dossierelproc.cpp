// The model-1 dossier of the case-folder report (QuickRep2, and QuickRep6
// for Pirk): one folder per page with its process data, objects, movements,
// time sheets, expenses, financial and decision movements, related folders,
// and the page index at the end.
#include "reports/reports/blocosrelproc.h"
#include "reports/reports/layoutsrelproc.h"
#include "reports/rules/comportamentorelproc.h"

namespace lavrix::reports {

namespace {

// The literals are UTF-8; a Latin-1 conversion would turn an accented letter into two characters.
QString tDos(const char* t) { return QString::fromUtf8(t); }

// The sections of one folder after its folder block.
class DossieRelProc {
public:
    // The environment, its filter and the paginator are held by reference and must outlive the
    // calls of pasta(). The width is read once, so the page format has to be settled before this
    // object is made.
    DossieRelProc(const AmbienteRelProc& a, bool pirk, PaginadorRelProc& r)
        : m_a(a), m_f(a.filtro), m_pirk(pirk), m_r(r), m_leg(LegendasDoRelProc(a.perfil, a.projetos)), m_w(r.largura())
    {
    }

    void pasta(const PastaRelProc& p, const DetalhesRelProc& d);
    QStringList indice() const { return m_indice.linhas(); }
    // Open to change because the page-end callback of QuickRep2 records the finished pages in it.
    IndiceRemissivoRelProc& indiceEstado() { return m_indice; }
    TotaisFichasRelProc& totais() { return m_totais; }

private:
    void blocoPasta(const PastaRelProc& p, const DetalhesRelProc& d);
    void processos(const PastaRelProc& p, const DetalhesRelProc& d);
    void objetos(const DetalhesRelProc& d);
    void movimentos(const char* titulo, const QList<LinhaRelProc>& linhas, bool total, bool decisao);
    void fichas(const DetalhesRelProc& d);
    void debites(const DetalhesRelProc& d);
    void relacionadas(const DetalhesRelProc& d);
    report::Band titulo(const QString& t);

    const AmbienteRelProc& m_a;
    const FiltroRelProc& m_f;
    bool m_pirk;
    PaginadorRelProc& m_r;
    LegendasRelProc m_leg;
    qreal m_w;
    // One accumulator serves the whole run: the sections add their rows to it and then take their
    // footer texts from its rodape methods.
    TotaisFichasRelProc m_totais;
    IndiceRemissivoRelProc m_indice;
};

// A band of its own, put out ahead of a section's rows. The rule lies 0.3 mm under the text line
// and the band closes at 0.6, which leaves 0.3 mm free below the rule.
report::Band DossieRelProc::titulo(const QString& t)
{
    BlocoRelProc b(m_w, 9);
    b.y = 1;
    b.rotulo(0, m_w, t, true);
    b.avanca();
    b.traco();
    b.y += 0.6;
    return b.fecha();
}

// Builds the folder's main data in two columns and puts it out as a single band. Hiding the
// identifier, the lawyer, the client account or the Ativo/Passivo cell leaves a gap rather than a
// shorter block, since avanca() runs either way and the rows below keep their places.
void DossieRelProc::blocoPasta(const PastaRelProc& p, const DetalhesRelProc& d)
{
    const LinhaRelProc& l = p.linha;
    BlocoRelProc b(m_w);
    const bool q2 = !m_pirk;
    b.y = 1;
    b.rotulo(0, m_w, m_leg.secaoPasta, true);
    b.avanca();
    b.traco();
    b.y += 0.6;
    // The second column starts at 28 + 70 + 2 = 100 mm; its value gets what is left of the width
    // after the 28 mm caption, that is m_w - 128.
    const qreal c1 = 28, v1 = 70, c2 = 28, x2 = c1 + v1 + 2, v2 = m_w - x2 - c2;
    b.par(0, c1, tDos("Pasta           :"), v1, p.codigo());
    // The caption takes 8 mm from the value, so the cell still ends at the right margin. Pirk
    // prints it whatever the profile says.
    if (m_leg.mostraIdentificador || m_pirk) b.par(x2, c2 + 8, m_leg.identificador, v2 - 8, TxtRelProc(l, "RefCliente"));
    b.avanca();
    b.par(0, c1, tDos("Volume :"), v1, TxtRelProc(l, "VolumePasta"));
    b.par(x2, c2, tDos("Status :"), v2, TxtRelProc(l, "Status"));
    b.avanca();
    b.rotulo(0, c1, tDos("Descrição   :"), true);
    // memo() does not move y. For three lines this adds two line heights, and the avanca() below
    // adds the third.
    b.y += (b.memo(c1, m_w - c1, TxtRelProc(l, "Descricao")) - 1) * b.linha();
    b.avanca();
    // Orvane's custom fields of the settings row take the lawyers' places.
    const bool config1 = q2 && m_leg.orvane && !m_a.campoConfig1Nome.isEmpty();
    const bool config2 = q2 && m_leg.orvane && !m_a.campoConfig2Nome.isEmpty();
    if (config1) b.par(0, c1, m_a.campoConfig1Nome + tDos(":"), v1, TxtRelProc(l, "Config1"));
    else if (m_leg.responsavel)
        b.par(0, c1, tDos("Respons.    :"), v1, TxtRelProc(l, "NomeAdv").isEmpty() ? TxtRelProc(l, "Advogado") : TxtRelProc(l, "NomeAdv"));
    // Unlike the left cell, this one is never empty of a caption: without the custom field the
    // partner's caption prints.
    if (config2) b.par(x2, c2, m_a.campoConfig2Nome + tDos(":"), v2, TxtRelProc(l, "Config2"));
    else b.par(x2, c2, m_leg.advogadoSocio, v2, TxtRelProc(l, "AdvogadoSocio"));
    b.avanca();
    b.par(0, c1, tDos("Cliente :"), v1, p.Cliente_Calc);
    // The account worked out for the folder wins; the plain column is the fallback when that one
    // is empty.
    if (!m_leg.orvane || m_pirk) b.par(x2, c2, tDos("Conta Cliente:"), v2, p.prconta_ext.isEmpty() ? TxtRelProc(l, "PRConta") : p.prconta_ext);
    b.avanca();
    // The other party, whole or on one line. Whole, its lines are 13 pixels
    // apart and the elements below move by DeslocaCamposOutraParte, always
    // from their design positions.
    b.rotulo(0, c1, tDos("Outra Parte :"), true);
    // Pirk ignores the filter's choice and prints the one-line form.
    const bool inteira = q2 && m_f.outraParteCompleta;
    const QString outraParte = inteira ? TxtRelProc(l, "OutraParte").trimmed() : p.OutraParteTratado;
    const int linhasOp = inteira ? b.memo(c1, m_w - c1, outraParte, true, PxRelProc(13)) : b.memo(c1, m_w - c1, outraParte, false);
    // Kept in a variable because the observation's design position further down must move by the
    // same amount. It is 0 in the one-line form.
    const qreal crescimento = inteira ? PxRelProc(DeslocaCamposOutraParte(linhasOp)) : 0;
    b.y += crescimento;
    b.avanca();
    b.par(0, c1, m_leg.advogadoOutraParte, m_w - c1, TxtRelProc(l, "ADV_OUTRAPARTE"));
    b.avanca();
    b.par(0, c1, m_leg.tipoProcesso, v1, TxtRelProc(l, "TipoP"));
    b.par(x2, c2, m_leg.faseProcesso, v2, TxtRelProc(l, "FaseP"));
    b.avanca();
    b.par(0, c1, tDos("Vara :"), v1, TxtRelProc(l, "Varas"));
    b.par(x2, c2, m_leg.clienteE, v2, TxtRelProc(l, "TipoDemanda"));
    b.avanca();
    // Outside Pirk the cell prints whenever the co-litigants are off; with them on, the profile's
    // flag decides. Pirk follows the flag alone.
    const bool ativoPassivo = m_pirk ? m_leg.ativoPassivo : (!m_f.litisconsortes || m_leg.ativoPassivo);
    if (ativoPassivo) b.par(0, c1, tDos("Ativo/Passivo:"), v1, TxtRelProc(l, "ativopassivo"));
    // The dates: Marvik's entry and filing dates, the reference date.
    qreal xd = x2;
    if (q2 && m_leg.marvik) {
        b.par(x2, c2, tDos("Data de Entrada:"), 20, DataRelProc(l, "Dt_Cad"));
        b.avanca();
        b.par(x2, c2 + 4, tDos("Data de Ajuizamento: "), 20, p.Dt_Ajuizamento);
        // Just right of the filing date, whose value ends at 100 + 32 + 20 = 152 mm, the same as
        // x2 + c2 + 24. The reference date then shares that line; without Marvik it stands at 100
        // mm, on the Ativo/Passivo line.
        xd = x2 + c2 + 24;
    }
    if (q2 && m_f.dataReferencia) b.par(xd, 18, tDos("Data Ref.:"), 20, DataRelProc(l, "Dt_RefValor"));
    b.avanca();
    // The values.
    const QString moeda = TxtRelProc(l, "Moeda");
    b.par(0, c1, m_leg.comarcaValores, v1, TxtRelProc(l, "Comarca"));
    b.par(x2, c2, tDos("UF :"), v2, TxtRelProc(l, "UF"));
    b.avanca();
    b.par(0, c1, tDos("Valor Causa:"), v1, ValorMoedaRelProc(moeda, p.ValorCausa_Calc));
    b.par(x2, c2, m_leg.valorProvavelDois, v2, ValorMoedaRelProc(moeda, p.ValorPCausa_Calc));
    b.avanca();
    b.par(0, c1, m_leg.valorArbitrado, v1, ValorMoedaRelProc(moeda, p.ValorCond_Calc));
    // Marvik prints the updated cause value in place of the final value.
    const bool marvikAtualizado = q2 && m_leg.valorAtualizadoNoFinal;
    if (marvikAtualizado) b.par(x2, c2 + 14, tDos("Valor Atualizado da Causa:"), v2 - 14, ValorMoedaRelProc(moeda, p.ValorCausa_Atual));
    else b.par(x2, c2, m_leg.valorFinal, v2, ValorMoedaRelProc(moeda, p.ValorFinal_Calc));
    b.avanca();
    b.par(0, c1, m_leg.probPerda, v1, TxtRelProc(l, "Psucesso"));
    b.par(x2, c2, tDos("Status Proc.:"), v2, TxtRelProc(l, "StatusPrc"));
    b.avanca();
    // Left out when the updated value has already taken the final value's cell, so that it does
    // not print twice.
    if (m_f.correcao && !marvikAtualizado) {
        b.par(0, 45, tDos("Valor Atualizado da Causa:"), 60, ValorMoedaRelProc(moeda, p.ValorCausa_Atual));
        b.rotulo(110, m_w - 110, p.DescricaoCorrecao_Calc);
        b.avanca();
    }
    // The co-litigants, 15 points a line, then the observation below them.
    const bool litis = q2 && m_f.litisconsortes && !d.litisconsortes.isEmpty();
    if (litis) {
        b.rotulo(0, m_w, tDos("Litisconsortes:"), true);
        b.avanca();
        for (const LinhaRelProc& c : d.litisconsortes) {
            b.rotulo(4, m_w - 4, c.texto(tDos("Cliente")) + tDos(" - ") + c.texto(tDos("Razao")));
            // The step is a fixed 15 pixels and not the block's line, so the height of this list
            // depends on the number of rows alone.
            b.y += PxRelProc(15);
        }
    }
    if (m_f.observacoes) {
        // The design top of the observation in pixels, by variant, moved down by the growth of the
        // other party. The filter's switch counts here, not whether the folder has co-litigants:
        // outside Pirk and Marvik, 238 with the switch on and 200 with it off.
        const qreal topo = (m_pirk ? PxRelProc(m_f.litisconsortes ? 203 : 165) : q2 && m_leg.marvik ? PxRelProc(213)
                                                                                 : PxRelProc(m_f.litisconsortes ? 238 : 200)) +
                           crescimento;
        // The design top is a minimum. When the rows above already reach lower, as with a long
        // co-litigant list, the observation follows them and does not print over them.
        b.y = qMax(b.y, topo);
        b.rotulo(0, c1, m_leg.observacao, true);
        b.y += (b.memo(c1, m_w - c1, TxtRelProc(l, "Obs")) - 1) * b.linha();
        b.avanca();
    }
    b.y += 1;
    m_r.poe(b.fecha());
}

// Prints the court data in one of two forms: without usaDistribuicao, four instance rows in one
// band, blank ones included; with it, a header and then one band per distribution. With no
// distributions the header stands alone.
void DossieRelProc::processos(const PastaRelProc& p, const DetalhesRelProc& d)
{
    if (!m_f.dadosProcessos) return;
    const LinhaRelProc& l = p.linha;
    if (!m_a.usaDistribuicao) {
        static const char* const inst[] = {"1ª Inst.:", "2ª Inst.:", "3ª Inst.:", "4ª Inst.:"};
        static const char* const datas[] = {"Dt_distr_1", "Dt_distr_2", "Dt_distr_3", "Dt_Distr_4"};
        BlocoRelProc b(m_w);
        b.y = 0.5;
        b.rotulo(0, m_w, m_leg.dadosProcesso, true);
        b.avanca();
        for (int i = 0; i < 4; ++i) {
            // One index ties the caption, the date column and the folder's three arrays together,
            // so they must keep the same order and hold at least four entries.
            const std::size_t k = std::size_t(i);
            b.par(0, 16, tDos(inst[i]), 42, p.Processo[k]);
            b.par(60, 14, m_leg.tribunalProcesso, 50, p.TribunalDesc[k]);
            // The value ends at 125 + 10 + m_w - 163 = m_w - 28, exactly where the date begins.
            b.par(125, 10, m_leg.varaProcesso, m_w - 163, p.VaraDesc[k]);
            b.rotulo(m_w - 28, 28, DataRelProc(l, datas[i]), false, Qt::AlignRight | Qt::AlignVCenter);
            b.avanca();
        }
        m_r.poe(b.fecha(PxRelProc(86)));
        return;
    }
    // The distributions list under its header (109 high with the table).
    {
        BlocoRelProc h(m_w, 9);
        h.y = 1;
        h.rotulo(0, m_w, tDos("Distribuições"), true);
        h.avanca();
        h.traco();
        h.y += 0.6;
        // The starts and widths of these captions are repeated in the row loop below; change both
        // together or the columns no longer line up.
        h.rotulo(0, 22, tDos("Instância"), true);
        h.rotulo(22, 45, m_leg.distProcesso, true);
        h.rotulo(67, 40, m_pirk ? m_leg.distTribunalPirk : m_leg.distTribunal, true);
        h.rotulo(107, 30, m_leg.distVara, true);
        h.rotulo(137, 23, m_leg.distComarca, true);
        h.rotulo(160, 22, tDos("Entrada"), true);
        h.avanca();
        m_r.poe(h.fecha(PxRelProc(109)));
    }
    for (const LinhaRelProc& x : d.distribuicoes) {
        BlocoRelProc b(m_w);
        b.rotulo(0, 22, x.texto(tDos("Instancia")));
        b.rotulo(22, 45, x.texto(tDos("Processo")));
        b.rotulo(67, 40, x.texto(tDos("Tribunal")));
        b.rotulo(107, 30, x.texto(tDos("Vara")));
        b.rotulo(137, 23, x.texto(tDos("D_Comarca")));
        b.rotulo(160, 22, DataRelProc(x, "D_Data_Ent"));
        // Marks the current distribution in the last 12 mm of the row.
        if (x.valor(tDos("Atual")).toInt() == 1) b.rotulo(m_w - 12, 12, tDos("atual"), true);
        b.avanca();
        m_r.poe(b.fecha());
    }
}

// Title and column captions print even when the folder has no objects. The row loop uses the same
// column positions as the captions.
void DossieRelProc::objetos(const DetalhesRelProc& d)
{
    if (!m_f.objetos) return;
    m_r.poe(titulo(tDos("Objetos")));
    {
        BlocoRelProc h(m_w);
        h.rotulo(0, 80, m_leg.objetoCabecalho, true);
        h.rotulo(80, 35, tDos("Valor:"), true, Qt::AlignRight | Qt::AlignVCenter);
        h.rotulo(117, 35, m_leg.valorProvavelDois, true, Qt::AlignRight | Qt::AlignVCenter);
        h.avanca();
        m_r.poe(h.fecha());
    }
    // The band is 33 high with the objects' descriptions, else 17.
    const qreal alturaObjeto = PxRelProc(m_f.descricaoObjetos ? 33 : 17);
    for (const LinhaRelProc& o : d.objetos) {
        BlocoRelProc b(m_w);
        QString desc = o.texto(tDos("Descricao_Calc"));
        // The calculated description comes first; the object's own column fills in when it is
        // empty.
        if (desc.isEmpty()) desc = o.texto(tDos("DescricaoObjeto"));
        b.rotulo(0, 80, desc);
        b.rotulo(80, 35, ValorRelProc(MoedaDe(o, "ValorObj_Calc")), false, Qt::AlignRight | Qt::AlignVCenter);
        b.rotulo(117, 35, ValorRelProc(MoedaDe(o, "ValorPObj_Calc")), false, Qt::AlignRight | Qt::AlignVCenter);
        b.rotulo(154, m_w - 154, o.texto(tDos("Psucesso_O")));
        b.avanca();
        // An object without a long description adds no text line here, yet its band still gets the
        // 33 pixel minimum while the filter asks for descriptions.
        if (m_f.descricaoObjetos && !o.texto(tDos("DescricaoObj")).isEmpty()) {
            b.y += (b.memo(6, m_w - 6, o.texto(tDos("DescricaoObj"))) - 1) * b.linha();
            b.avanca();
        }
        m_r.poe(b.fecha(alturaObjeto));
    }
}

// Serves three sections: plain movements, financial ones (total) and decisions (decisao). The
// parameter is called nome here because one called titulo would hide the method used on the next
// line.
void DossieRelProc::movimentos(const char* nome, const QList<LinhaRelProc>& linhas, bool total, bool decisao)
{
    m_r.poe(titulo(tDos(nome)));
    const bool q2 = !m_pirk;
    // Pirk prints the observation, the lawyer and the value regardless of the filter; the other
    // dossier lets the filter switch each of them.
    const bool obs = !q2 || m_f.obsMovimento;
    const bool resp = !q2 || m_f.responsavelMovimento;
    const bool valor = !q2 || m_f.valorMovimento;
    for (const LinhaRelProc& m : linhas) {
        BlocoRelProc b(m_w);
        b.rotulo(0, 20, DataRelProc(m, "Data"));
        if (resp) b.rotulo(20, 30, m.texto(tDos("Advogado")));
        b.rotulo(52, 60, m.texto(tDos("CodMov")));
        if (decisao) b.rotulo(114, 40, m.texto(tDos("Descisao")));
        // Financial rows show the plain value, the same one that goes into the total, so the
        // printed rows and their footer agree. The other two lists show the corrected value.
        const Currency v = Currency::fromVariant(m.valor(tDos(total ? "Valor" : "ValorCorrigido")));
        // A list with a total shows its values even when the filter hides them.
        if (valor || total) b.rotulo(m_w - 35, 35, ValorRelProc(v), false, Qt::AlignRight | Qt::AlignVCenter);
        if (total) m_totais.somaFinanceira(Currency::fromVariant(m.valor(tDos("Valor"))));
        b.avanca();
        if (obs && !m.texto(tDos("Descricao")).isEmpty()) {
            b.y += (b.memo(6, m_w - 6, m.texto(tDos("Descricao"))) - 1) * b.linha();
            b.avanca();
        }
        // A minimum only: a wrapped observation makes the band higher. The 31 pixels apply to rows
        // with no observation text too, as long as observations are switched on.
        m_r.poe(b.fecha(PxRelProc(obs ? 31 : 16)));
    }
    // The footer is built from the accumulator, so it has to come after the loop that feeds it.
    if (total) {
        BlocoRelProc b(m_w);
        b.par(m_w - 70, 35, tDos("Total:"), 35, m_totais.rodapeFinanceiras());
        b.avanca();
        m_r.poe(b.fecha());
    }
}

// Prints the time sheets and tasks row by row while adding them up, then a footer of three lines:
// hours, tasks and the sum of both.
void DossieRelProc::fichas(const DetalhesRelProc& d)
{
    m_r.poe(titulo(tDos("Fichas Tempo/tarefas")));
    for (const LinhaRelProc& x : d.fichas) {
        BlocoRelProc b(m_w);
        const int tipoF = x.valor(tDos("TipoF")).toInt();
        const Currency v = MoedaDe(x, "ValorT");
        // Type, quantity, value and time go in together, and the accumulator keeps hours and tasks
        // apart for the footer.
        m_totais.somaFicha(tipoF, x.valor(tDos("Quant")).toDouble(), v, x.texto(tDos("Tempo")));
        b.rotulo(0, 20, DataRelProc(x, "Data"));
        b.rotulo(20, 25, x.texto(tDos("Advogado")));
        b.rotulo(45, 22, x.texto(tDos("TipoF_Ext")));
        // Type 1 shows its quantity with one decimal and a comma, 2.5 as "2,5"; the other types
        // show their time text.
        b.rotulo(67, 18, tipoF == 1 ? QString::number(x.valor(tDos("Quant")).toDouble(), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
                                    : x.texto(tDos("Tempo")));
        // Ends at 87 + m_w - 125 = m_w - 38, which leaves 3 mm before the value column.
        b.rotulo(87, m_w - 125, x.texto(tDos("Hist")));
        b.rotulo(m_w - 35, 35, ValorRelProc(v), false, Qt::AlignRight | Qt::AlignVCenter);
        b.avanca();
        m_r.poe(b.fecha());
    }
    // Taken once, after the last row; the three lines below use the texts of this one result.
    const TotaisFichasRelProc::Rodape t = m_totais.rodapeFichas();
    BlocoRelProc b(m_w);
    b.par(60, 50, tDos("Total Quant/Valor Horas:"), 25, t.horas);
    b.rotulo(m_w - 35, 35, t.valorHoras, false, Qt::AlignRight | Qt::AlignVCenter);
    b.avanca();
    b.par(60, 50, tDos("Total Quant/Valor tarefas:"), 25, t.qtdTarefas);
    b.rotulo(m_w - 35, 35, t.valorTarefas, false, Qt::AlignRight | Qt::AlignVCenter);
    b.avanca();
    b.rotulo(60, 50, tDos("Total:"), true);
    b.rotulo(m_w - 35, 35, t.total, false, Qt::AlignRight | Qt::AlignVCenter);
    b.avanca();
    m_r.poe(b.fecha());
}

// Same pattern as the time sheets: each row is added to the accumulator as it prints, and the
// footer reads the sum afterwards. Title and total print even without rows.
void DossieRelProc::debites(const DetalhesRelProc& d)
{
    m_r.poe(titulo(tDos("Despesas")));
    for (const LinhaRelProc& x : d.debites) {
        BlocoRelProc b(m_w);
        const Currency v = MoedaDe(x, "ValorT");
        m_totais.somaDebite(v);
        b.rotulo(0, 20, DataRelProc(x, "Data"));
        b.rotulo(20, 30, x.texto(tDos("TipoDeb")));
        b.rotulo(52, m_w - 90, x.texto(tDos("Hist")));
        b.rotulo(m_w - 35, 35, ValorRelProc(v), false, Qt::AlignRight | Qt::AlignVCenter);
        b.avanca();
        m_r.poe(b.fecha());
    }
    BlocoRelProc b(m_w);
    b.rotulo(m_w - 70, 35, tDos("Total:"), true);
    b.rotulo(m_w - 35, 35, m_totais.rodapeDebites(), false, Qt::AlignRight | Qt::AlignVCenter);
    b.avanca();
    m_r.poe(b.fecha());
}

// Prints the main folders first and then the attached ones, through one local function as both
// lists have the same columns.
void DossieRelProc::relacionadas(const DetalhesRelProc& d)
{
    if (!m_f.usaRelacionamento) return;
    const auto lista = [&](const char* nome, const QList<LinhaRelProc>& linhas) {
        // Here an empty list prints nothing at all, while the other sections still put out their
        // title.
        if (linhas.isEmpty()) return;
        m_r.poe(titulo(tDos(nome)));
        for (const LinhaRelProc& x : linhas) {
            BlocoRelProc b(m_w);
            b.rotulo(0, 30, x.texto(tDos("CodigoC")));
            b.rotulo(30, 55, x.texto(tDos("Descricao")));
            b.rotulo(86, 50, x.texto(tDos("NomeCli")));
            // Caption and value run from 137 mm to the right margin: 137 + 16 + m_w - 153 = m_w.
            b.par(137, 16, m_leg.advogadoRelacionado + tDos(":"), m_w - 153, x.texto(tDos("Advogado")));
            b.avanca();
            m_r.poe(b.fecha());
        }
    };
    lista("Relacionamento Principal", d.principais);
    lista("Relacionamento(s)", d.apensos);
}

// Prints one folder from its main block to its related folders; the order of the calls is the
// order on paper. It does not end the page, which QuickRep2 does after each folder.
void DossieRelProc::pasta(const PastaRelProc& p, const DetalhesRelProc& d)
{
    // Comes before the first band, so the index gets the page on which the folder starts, not one
    // it has run on to.
    if (m_f.indiceRemissivo)
        m_indice.inicioPasta(p.codigo(), p.OutraParteTratado, p.numprc_atu, TxtRelProc(p.linha, "Varas"), TxtRelProc(p.linha, "Comarca"),
                             m_r.pagina());
    blocoPasta(p, d);
    processos(p, d);
    if (m_f.objetos) objetos(d);
    if (m_f.movimentacoes) movimentos("Movimentações", d.movimentos, false, false);
    if (m_f.fichas) fichas(d);
    if (m_f.debites) debites(d);
    if (m_f.separaFinanceiras) movimentos("Financeiras", d.financeiras, true, false);
    if (m_f.separaDecisao) movimentos("Decisões", d.decisoes, false, true);
    relacionadas(d);
}

} // namespace

// Builds the dossier from start to end: header and footer, the page-end callback, one run of
// pasta() per folder, then the index. The callback has to be in place before the first folder
// prints, or the index would miss its page ends.
std::unique_ptr<PaginadorRelProc> QuickRep2(const AmbienteRelProc& a, bool pirk)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    auto r = std::make_unique<PaginadorRelProc>(leg.titulo, QPageLayout::Portrait);
    const qreal w = r->largura();
    if (leg.cabecalhoUlmo) {
        // Ulmo's header keeps its designed layout.
        report::Band& h = r->cabecalho;
        h.height = PxRelProc(167);
        if (!a.empresa.logo.isNull()) h.image(QRectF(PxRelProc(307), 0, 40, PxRelProc(70)), a.empresa.logo);
        h.label(QRectF(0, PxRelProc(78), w, 6), a.empresa.nome, FonteRelProc(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
        h.label(QRectF(0, PxRelProc(135), w, 7), leg.titulo, FonteRelProc(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
        h.label(QRectF(w - 45, 0, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    } else {
        // Only the band is needed: no extra elements are passed, so there is nothing else to move
        // by deslocamento.
        r->cabecalho = CabecalhoLogoRelProc(a.empresa, leg.titulo, w, 91, 0).banda;
    }
    report::Band& rod = r->rodape;
    BlocoRelProc rb(w, 7);
    rb.traco();
    rb.y = 0.8;
    rb.rotulo(0, w, a.empresa.endereco, false, Qt::AlignHCenter | Qt::AlignVCenter);
    rb.avanca();
    // The full line count is added because no avanca() follows: a notice of two lines makes the
    // footer two lines higher.
    if (!pirk && leg.marvik) rb.y += rb.memo(0, w, leg.avisoRodape) * rb.linha();
    rod = rb.fecha();

    // Shared pointers, because the callback is stored in the paginator and goes on living after
    // this function returns. The dossier refers to the paginator without owning it, so the two do
    // not keep each other alive.
    auto dossie = std::make_shared<DossieRelProc>(a, pirk, *r);
    auto pastaTerminou = std::make_shared<bool>(false);
    auto ultima = std::make_shared<bool>(false);
    const bool indice = a.filtro.indiceRemissivo;
    r->aoFimDaPagina = [dossie, pastaTerminou, ultima, indice, pirk](int pagina) {
        if (!indice) return;
        // The flags tell a page that closes a folder from one it merely overflowed. With two
        // folders, the first on two pages, the page ends report false/false, true/false and, for
        // the last folder, true/true.
        dossie->indiceEstado().fimPagina(pagina, *pastaTerminou, *ultima,
                                         pirk && *ultima ? IndiceRemissivoRelProc::larguraUltimaPirk() : IndiceRemissivoRelProc::Larguras{});
        *pastaTerminou = false;
    };
    // The list pointer must not be null. An empty list prints no folders, and with the index
    // switched on its heading still comes out.
    const QList<PastaRelProc>& pastas = *a.pastas;
    for (int i = 0; i < pastas.size(); ++i) {
        // The details are fetched folder by folder; without a provider the sections get empty
        // lists.
        dossie->pasta(pastas[i], a.detalhes ? a.detalhes(i) : DetalhesRelProc());
        r->contaDetalhe();
        *pastaTerminou = true;
        *ultima = i == pastas.size() - 1;
        // Comes after the flags are set, since ending the page is what hands them to the index. It
        // also makes the next folder, or the index, start on a fresh page.
        r->novaPagina();
    }
    if (indice) {
        BlocoRelProc b(w, 8);
        b.y = 2;
        b.rotulo(0, w, tDos("Ìndice Remissivo"), true, Qt::AlignHCenter | Qt::AlignVCenter);
        b.avanca(2);
        const IndiceRemissivoRelProc::Larguras lg;
        // 8 points times 0.6 is 4.8 points a character, and 4.8 * 25.4 / 72 is about 1.69 mm.
        const qreal c = 8 * 0.6 * 25.4 / 72.0; // millimetres a character of the index (Courier 8)
        qreal x = 0;
        b.rotulo(x, lg.outraParte * c, tDos("Outra Parte"), true);
        // The extra character is the blank between columns: one of 20 characters puts the next
        // caption 21 * 1.69, about 35.6 mm, further right.
        x += (lg.outraParte + 1) * c;
        b.rotulo(x, lg.processo * c, tDos("Nº Processo"), true);
        x += (lg.processo + 1) * c;
        b.rotulo(x, lg.vara * c, leg.hectares ? tDos("Hectares") : tDos("Descrição Vara"), true);
        x += (lg.vara + 1) * c;
        b.rotulo(x, lg.comarca * c, leg.hectares ? tDos("Município") : tDos("Comarca"), true);
        x += (lg.comarca + 1) * c;
        b.rotulo(x, w - x, tDos("Páginas"), true);
        b.avanca();
        b.traco();
        b.y += 0.5;
        r->poe(b.fecha());
        // indice() returns a list of its own, so page ends that reach the index state while these
        // lines print do not disturb the loop.
        for (const QString& linha : dossie->indice()) {
            BlocoRelProc li(w, 8);
            report::Element& e = li.rotulo(0, w, linha);
            // The captions above were placed by character count, so the lines need a fixed-pitch
            // font of the same 8 points to stay under them. It is set before fecha(), which copies
            // the band.
            e.font = QFont(QStringLiteral("Courier New"), 8);
            li.avanca();
            r->poe(li.fecha());
        }
    }
    return r;
}

} // namespace lavrix::reports
