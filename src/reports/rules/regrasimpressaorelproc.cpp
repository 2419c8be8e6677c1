/*
 * Makes the print decisions of the folder report: the layout for a type, model and profile, the
 * captions a profile shows, the footer totals, the lines of the page index, and small choices
 * about party roles, dates and label marking. Most functions work from their arguments alone, the
 * captions also from core::legendas(). Two classes keep state between calls: TotaisFichasRelProc
 * adds up entries until a footer reads and clears them, and IndiceRemissivoRelProc opens a folder
 * in inicioPasta and writes its line in fimPagina.
 */
#include "reports/rules/regrasimpressaorelproc.h"

#include "reports/rules/ajusterelproc.h"
#include "reports/rules/comportamentorelproc.h"

#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"

namespace lavrix::reports {

namespace {

// The captions hold accented letters, so they are decoded as UTF-8 and not as Latin-1.
QString tImp(const char* t) { return QString::fromUtf8(t); }

// An exact comparison, case included: "Ulmo" does not match "Ulmo-BH".
bool eh(const QString& perfil, const char* codigo) { return perfil == QLatin1String(codigo); }

} // namespace

// The order of the tests is the rule: a profile with its own model 4 wins over the report type,
// then the type decides, then the model number. For Zeph, model 4 gives ZephModelo4 even when the
// type is Etiqueta, while another profile without a model 4 of its own gets Etiquetas.
LayoutRelProc EscolheLayoutRelProc(TipoRelProc tipo, int modelo, const QString& perfil)
{
    if (modelo == 4) {
        if (eh(perfil, "Zeph")) return LayoutRelProc::ZephModelo4;
        if (eh(perfil, "Orvane")) return LayoutRelProc::OrvaneModelo4;
        if (eh(perfil, "Velden")) return LayoutRelProc::VeldenModelo4;
        if (eh(perfil, "Ulmo-BH")) return LayoutRelProc::UlmoModelo4;
    }
    switch (tipo) {
    case TipoRelProc::Listagem: return LayoutRelProc::Listagem;
    case TipoRelProc::ParaExcel: return LayoutRelProc::ParaExcel;
    case TipoRelProc::ListaMov: return LayoutRelProc::ListaMov;
    case TipoRelProc::Etiqueta: return LayoutRelProc::Etiquetas;
    // These two types have no layout of their own and go on to the choice by model.
    case TipoRelProc::Relatorio:
    case TipoRelProc::ArquivoWord: break;
    }
    switch (modelo) {
    case 2: return LayoutRelProc::Movimentacao;
    case 3: return LayoutRelProc::Ostrem;
    case 4: return LayoutRelProc::Yelvar;
    case 5: return LayoutRelProc::Yelvar2;
    // Model 1 and numbers without a case end here, so an unknown model prints the dossier.
    default: return eh(perfil, "Pirk") ? LayoutRelProc::DossiePirk : LayoutRelProc::Dossie;
    }
}

// UlmoModelo4 is not in this group although it is also chosen by profile, so
// LayoutLeSelecaoRelProc answers true for it.
bool LayoutDeClienteRelProc(LayoutRelProc layout)
{
    return layout == LayoutRelProc::ZephModelo4 || layout == LayoutRelProc::OrvaneModelo4 || layout == LayoutRelProc::VeldenModelo4;
}

bool LayoutLeSelecaoRelProc(LayoutRelProc layout) { return !LayoutDeClienteRelProc(layout) && layout != LayoutRelProc::Etiquetas; }

QString AvisoCorrecaoMarvik()
{
    return tImp("ATENÇÃO: Os cálculos de atualização de valores não consideram efeito “pró-rata die”, sendo utilizados "
                "exclusivamente os índices acumulados mensalmente. Em caso de divergência de valores importante que se "
                "proceda aos cálculos através de fontes oficiais.");
}

LegendasRelProc LegendasDoRelProc(const QString& perfil, bool projetos)
{
    LegendasRelProc l;
    l.projetos = projetos;
    l.marvik = eh(perfil, "Marvik");
    l.orvane = eh(perfil, "Orvane");
    const bool ganho = eh(perfil, "Faldor") || eh(perfil, "Corlan");
    const bool corlan = eh(perfil, "Corlan");
    l.titulo = projetos ? tImp("Listagem de Pastas/Projetos")
               : l.marvik ? tImp("Relatório Consolidado")
                          : tImp("Listagem de Pastas/Processos");
    l.secaoPasta = projetos ? tImp("Dados da Pasta/Projeto")
                   : corlan ? tImp("Dados da Pasta/Processo DNPM")
                            : tImp("Dados da Pasta/Processo");
    l.probPerda = ganho ? tImp("Prob.Ganho:") : eh(perfil, "Zeph") ? tImp("Prob.Êxito:") : tImp("Prob. Perda:");
    l.chancesPerda = ganho ? tImp("Chances de Ganho") : tImp("Chances de Perda");
    l.processoNo = corlan ? tImp("Processo DNPM nº") : tImp("Processo nº");
    l.observacao = (eh(perfil, "Merrow") || eh(perfil, "Erlum")) ? tImp("Assunto:") : l.orvane ? tImp("Resumo") : tImp("Observação :");
    l.identificador = eh(perfil, "Merrow") ? tImp("CAF/CPT/OS:") : tImp("Identificador do Cliente :");
    l.clienteE = l.orvane ? tImp("Status do cliente:") : tImp("Cliente é:");
    l.tipoProcesso = corlan ? tImp("Tipo do Projeto/Processo DNPM") : l.orvane ? tImp("Tipo Processo:") : tImp("Tipo Projeto:");
    l.faseProcesso = corlan ? tImp("Fase do Projeto/Processo DNPM") : l.orvane ? tImp("Fase Processo:") : tImp("Fase Projeto:");
    l.advogadoSocio = corlan ? tImp("Ges. Sócio") : tImp("Adv. Sócio:");
    l.advogadoOutraParte = corlan ? tImp("Gestor Outra Parte") : tImp("Adv. Outra Parte:");
    l.responsavelOstrem = corlan ? tImp("Gestor Resp.") : tImp("Responsável");
    l.clienteOstrem = corlan ? tImp("Gestor Cli.") : tImp("Cliente");
    l.objetoOstrem = eh(perfil, "Merrow") ? tImp("Tributo") : tImp("Objeto");
    l.relacionadosYelvar = corlan ? tImp("Processos DNPM Relacionados") : tImp("Processos Relacionados");
    l.advogadoRelacionado = corlan ? tImp("Gestor") : tImp("Advogado");
    l.hectares = corlan;
    // The three Ulmo tests differ in reach: this one takes each profile whose name begins with
    // Ulmo, such as "Ulmo-BH", the next looks for the word anywhere in the name, and cabecalhoUlmo
    // needs the exact name.
    l.ativoPassivo = perfil.startsWith(QLatin1String("Ulmo"));
    l.responsavel = !perfil.contains(QLatin1String("Ulmo"));
    l.cabecalhoUlmo = eh(perfil, "Ulmo");
    l.mostraIdentificador = !l.orvane;
    if (l.marvik) l.avisoRodape = AvisoCorrecaoMarvik();

    // From here the captions follow the flags of PerfilDoRelProc instead of profile names, so a
    // profile that gains a flag changes these captions without an edit here.
    const PerfilRelProc p = PerfilDoRelProc(perfil);
    l.dadosProcesso = p.dnpm ? tImp("Dados do Processo DNPM") : tImp("Dados do Processo");
    // Where both flags are tested, juizo comes before dnpm, so a profile with both would show
    // "Juízo:".
    l.tribunalProcesso = p.juizo ? tImp("Juízo:") : p.dnpm ? tImp("Alvará:") : tImp("Tribunal:");
    l.varaProcesso = p.dnpm ? tImp("Hec:") : tImp("Vara:");
    l.comarcaValores = p.dnpm ? tImp("Município      :") : tImp("Comarca        :");
    l.distProcesso = p.dnpm ? tImp("Processo DNPM") : tImp("Processo");
    l.distVara = p.dnpm ? tImp("Hectares") : tImp("Vara");
    l.distTribunal = p.juizo ? tImp("Juízo:") : p.dnpm ? tImp("Alvará") : tImp("Tribunal");
    l.distTribunalPirk = p.juizo ? tImp("Juízo:") : p.dnpm ? tImp("Nº Alvará") : tImp("Tribunal");
    l.distComarca = p.dnpm ? tImp("Município") : tImp("Comarca");
    l.objetoCabecalho = p.tributo ? tImp("Tributo") : tImp("Objeto");
    l.objetosYelvar = p.tributo ? tImp("Tributos") : tImp("OBJETOS");
    l.relacionadosMovimentacao = p.dnpm ? tImp("Processos DNPM Relacionados") : tImp("Processos Relacionados:");
    l.tribunalListagem = p.dnpm ? tImp("Alvará:") : tImp("Tribunal:");
    l.varaListagem = p.dnpm ? tImp("Hectares:") : tImp("Vara :");
    l.varaExcel = p.dnpm ? tImp("Hectares") : tImp("Vara");
    l.identExcel = p.tributo ? tImp("CAF/CPT/OS") : tImp("Identif. cliente");
    l.numCliExcel = p.tributo ? tImp("CAF/CPT/OS") : tImp("Num Cli.");
    l.ritoExcel = p.situacaoProcesso ? tImp("Sit. Processo") : tImp("Rito");
    l.valorAtualizadoNoFinal = l.marvik;
    // Comes after the assignments above because it sets probPerda and chancesPerda again; placed
    // earlier, its texts would be overwritten.
    AplicaLegendasValorRelProc(l, core::legendas(), perfil);
    return l;
}

// Copies the captions AjustaLabels derives from the configured ones, then lets certain profiles
// replace the loss captions. The two steps cannot be swapped, or the configured texts would win
// over the profile's own.
void AplicaLegendasValorRelProc(LegendasRelProc& l, const core::LegendasValor& v, const QString& perfil)
{
    const LegendasValorRelProc a = AjustaLabels(v);
    l.valorProvavel = a.valorProvavel;
    l.valorProvavelDois = a.valorProvavelDois;
    l.valorArbitrado = a.valorArbitrado;
    l.valorFinal = a.valorFinal;
    l.chancesPerda = a.chancesPerda;
    l.probPerda = a.probPerda;
    // The model-1 start puts the installation's own loss captions over them.
    if (eh(perfil, "Faldor") || eh(perfil, "Corlan")) {
        l.probPerda = tImp("Prob.Ganho:");
        l.chancesPerda = tImp("Chances de Ganho");
    } else if (eh(perfil, "Zeph")) {
        // Just this one caption changes for Zeph; chancesPerda stays as AjustaLabels gave it.
        l.probPerda = tImp("Prob.Êxito:");
    }
}

// --- totals

QString ValorBandaRelProc(Currency valor) { return core::FormataValorBanda(6, 2, valor.toDouble()).trimmed(); }

// Each entry adds its value to the grand total, but only type 1 counts as a task, with quantity
// and value; other types add their time instead. A task worth 300 and a timed entry worth 450
// leave m_total at 750 and m_valorTarefas at 300.
void TotaisFichasRelProc::somaFicha(int tipoF, double quantidade, Currency valor, const QString& tempo)
{
    m_total += valor;
    if (tipoF == 1) {
        m_qtdTarefas += quantidade;
        m_valorTarefas += valor;
    } else {
        m_minutos += core::HoraEmMinutos(tempo);
    }
}

// Reading the footer also clears the sums, so it is called once per group; a second call in a row
// gives zeros. The débito and financial sums have footers of their own and are left alone.
TotaisFichasRelProc::Rodape TotaisFichasRelProc::rodapeFichas()
{
    Rodape r;
    r.horas = core::TotalMinutosEmHoras(m_minutos).remove(QLatin1Char(' '));
    // The value of the hours is not summed separately: it is what remains of the total after the
    // tasks, 750 - 300 = 450. It has to be taken before the sums are cleared below.
    r.valorHoras = ValorBandaRelProc(m_total - m_valorTarefas);
    // One decimal with a decimal comma: 2.5 prints as "2,5".
    r.qtdTarefas = QString::number(m_qtdTarefas, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    r.valorTarefas = ValorBandaRelProc(m_valorTarefas);
    r.total = ValorBandaRelProc(m_total);
    m_minutos = 0;
    m_qtdTarefas = 0;
    m_valorTarefas = m_total = Currency();
    return r;
}

QString TotaisFichasRelProc::rodapeDebites()
{
    const QString t = ValorBandaRelProc(m_debites);
    m_debites = Currency();
    return t;
}

QString TotaisFichasRelProc::rodapeFinanceiras()
{
    const QString t = ValorBandaRelProc(m_financeiras);
    m_financeiras = Currency();
    return t;
}

// Drops all the sums without printing them, including the two that rodapeFichas does not touch.
void TotaisFichasRelProc::zera()
{
    m_minutos = 0;
    m_qtdTarefas = 0;
    m_valorTarefas = m_total = m_debites = m_financeiras = Currency();
}

// --- index

void IndiceRemissivoRelProc::zera()
{
    *this = IndiceRemissivoRelProc();
}

// Opens the index entry of a folder and remembers its first page. The previous folder must have
// been closed by fimPagina before a different one starts, or its data is overwritten and it gets
// no line.
void IndiceRemissivoRelProc::inicioPasta(const QString& pasta, const QString& outraParte, const QString& processo,
                                         const QString& vara, const QString& comarca, int pagina)
{
    // A repeated call for the open folder changes nothing, so a folder begun on page 3 and
    // announced again on page 4 still starts at 3.
    if (m_aberta && pasta == m_pasta) return;
    m_pasta = pasta;
    m_outraParte = outraParte;
    m_processo = processo;
    m_vara = vara;
    m_comarca = comarca;
    m_primeira = pagina;
    m_aberta = true;
}

// Writes the line of the open folder when the next page starts another folder or the report ends;
// on a page in between the folder stays open. Begun on page 3 and closed on page 5, it ends in "03
// a 05".
void IndiceRemissivoRelProc::fimPagina(int pagina, bool novaPastaAdiante, bool ultima, const Larguras& larguras)
{
    if (!m_aberta || !(novaPastaAdiante || ultima)) return;
    m_linhas << linha(m_outraParte, m_processo, m_vara, m_comarca, m_primeira, pagina, larguras);
    // Closing the entry keeps a second call from writing the same line again, and lets the same
    // folder code open a new one.
    m_aberta = false;
}

// Each text is filled to its column width and followed by one space, so the page range starts at
// the same place on each line. Page numbers have at least two digits: 7 gives "07", 123 stays
// "123".
QString IndiceRemissivoRelProc::linha(const QString& outraParte, const QString& processo, const QString& vara,
                                      const QString& comarca, int primeira, int ultima, const Larguras& larguras)
{
    const QString b = QStringLiteral(" ");
    const auto campo = [&](const QString& t, int n) { return core::PreencheTexto(t, b, QStringLiteral("D"), n) + b; };
    return campo(outraParte, larguras.outraParte) + campo(processo, larguras.processo) + campo(vara, larguras.vara) +
           campo(comarca, larguras.comarca) + QStringLiteral("%1").arg(primeira, 2, 10, QLatin1Char('0')) + tImp(" a ") +
           QStringLiteral("%1").arg(ultima, 2, 10, QLatin1Char('0'));
}

// --- repOstrem

PartesOstrem PartesPorPapelRelProc(const QString& papelCliente)
{
    PartesOstrem p;
    // Spaces and case are set aside before the comparison, so " Autor " and "AUTOR" count alike. A
    // role that matches none of the four leaves the result with its default values.
    const QString papel = papelCliente.trimmed().toLower();
    if (papel == tImp("autor")) {
        p.cliente = tImp("Autor");
        p.outraParte = tImp("Réu");
    } else if (papel == tImp("réu") || papel == tImp("reu")) {
        // The spelling without the accent is accepted on input, but the caption is printed with
        // it.
        p.cliente = tImp("Réu");
        p.outraParte = tImp("Autor");
    } else if (papel == tImp("recorrente")) {
        p.cliente = tImp("Recorrente");
        p.outraParte = tImp("Recorrido");
        p.tipoRecurso = true;
    } else if (papel == tImp("recorrido")) {
        p.cliente = tImp("Recorrido");
        p.outraParte = tImp("Recorrente");
        p.tipoRecurso = true;
    }
    return p;
}

QDate DataAjuizamentoRelProc(const QDate& d1, const QDate& d2, const QDate& d3)
{
    // An empty date counts as the earliest, as a blank date field does.
    const auto antes = [](const QDate& a, const QDate& b) { // a later than b
        if (!a.isValid()) return false;
        return !b.isValid() || a > b;
    };
    // d2 is taken only when it is strictly earlier than both others: with d1 10/05, d2 03/02 and
    // d3 20/06 of one year, the result is 03/02.
    if (antes(d1, d2) && antes(d3, d2) && d2.isValid()) return d2;
    // Comparing with d1 is enough here: when d2 and d3 are equal and both earlier than d1, the
    // test above fails and d3 gives the same day.
    if (antes(d1, d3) && d3.isValid()) return d3;
    // Also reached when d1 is empty, and the result is then an invalid date.
    return d1;
}

// True only when the labels were really printed, they are volume labels, and the filter's date is
// that of the physical folder's registration; any other print leaves the folders unmarked.
bool MarcaImpressasRelProc(const FiltroRelProc& f, bool etiquetasImpressas)
{
    return etiquetasImpressas && f.tipo == TipoRelProc::Etiqueta && f.etiquetaVolume &&
           f.usoData == UsoDataRelProc::CadastroPastaFisica;
}

} // namespace lavrix::reports
