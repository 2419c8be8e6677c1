#pragma once
// The printing rules of the case-folder report: which layout a preview
// prints (by type, model and installation), the captions each installation
// changes, the totals of the time sheets and the page index of the
// dossier, and the customer rules of model 3 (party captions, filing date).
// Pure decisions over the filter and the rows; the layouts in reports/
// apply them.
#include "core/datamodule/consultasdados.h"
#include "platform/money/currency.h"
#include "reports/rules/filtrorelproc.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::reports {

enum class LayoutRelProc {
    ZephModelo4,    // ppMovimentacao
    OrvaneModelo4,  // ppReport1
    VeldenModelo4,  // QckRepRelatorioProcessoModelo4
    UlmoModelo4,    // repUlmo
    Listagem,       // QuickRep1
    Dossie,         // QuickRep2
    DossiePirk,     // QuickRep6
    Movimentacao,   // QuickRep5 (model 2)
    Ostrem,         // repOstrem (model 3)
    Yelvar,         // repYelvar (model 4)
    Yelvar2,        // repYelvar2 (model 5)
    ParaExcel,      // QuickRep3
    ListaMov,       // QuickRep4
    Etiquetas,      // the label run
};

// Step 4 of the preview: the installation's model-4 reports first, then by
// type and model.
LayoutRelProc EscolheLayoutRelProc(TipoRelProc tipo, int modelo, const QString& perfil);
// The model-4 reports of three installations are printed by the customer
// module that installs them (see InstalaRelatorioClienteRelProc).
bool LayoutDeClienteRelProc(LayoutRelProc layout);
// The layouts that read the folders (every one but the labels and the
// customer reports with their own queries).
bool LayoutLeSelecaoRelProc(LayoutRelProc layout);

// The captions and switches an installation changes in the layouts.
struct LegendasRelProc {
    bool projetos = false;            // identification type 1: "Pastas/Projetos"
    QString titulo;                   // "Listagem de Pastas/Processos" and the like
    QString secaoPasta;               // "Dados da Pasta/Processo"
    QString probPerda;                // "Prob. Perda:", "Prob.Ganho:", "Prob.Êxito:"
    QString chancesPerda;             // repOstrem: "Chances de Perda"/"Chances de Ganho"
    QString processoNo;               // model 2: "Processo nº", "Processo DNPM nº"
    QString observacao;               // "Observação :", "Assunto:", "Resumo"
    QString identificador;            // "Identificador do Cliente :", "CAF/CPT/OS:"
    QString clienteE;                 // "Cliente é:", "Status do cliente:"
    QString tipoProcesso, faseProcesso;
    QString advogadoSocio;            // "Adv. Sócio:", "Ges. Sócio"
    QString advogadoOutraParte;       // "Adv. Outra Parte:", "Gestor Outra Parte"
    QString responsavelOstrem, clienteOstrem; // "Responsável"/"Gestor Resp.", "Cliente"/"Gestor Cli."
    QString objetoOstrem;             // "Objeto"/"Tributo"
    QString relacionadosYelvar;       // "Processos Relacionados"/"Processos DNPM Relacionados"
    QString advogadoRelacionado;      // "Advogado"/"Gestor"
    bool hectares = false;            // Corlan: "Hectares" in the index
    bool ativoPassivo = false;        // codes beginning with Ulmo
    bool responsavel = true;          // codes not containing Ulmo
    bool cabecalhoUlmo = false;       // the exact code Ulmo
    bool marvik = false;              // "Relatório Consolidado", two dates, the notice
    bool orvane = false;              // the client identifier and account hidden
    bool mostraIdentificador = true;
    QString avisoRodape;              // Marvik's correction notice
    // The captions each installation changes when the bands print.
    QString dadosProcesso;            // "Dados do Processo" / Corlan "Dados do Processo DNPM"
    QString tribunalProcesso;         // the process data's "Tribunal:" ("Juízo:", "Alvará:")
    QString varaProcesso;             // the process data's "Vara:" (Corlan "Hec:")
    QString comarcaValores;           // "Comarca        :" (Corlan "Município      :")
    QString distProcesso, distVara, distTribunal, distComarca; // the distribution header (QuickRep2)
    QString distTribunalPirk;         // QuickRep6's distribution header "Tribunal"
    QString objetoCabecalho;          // "Objeto" / Merrow "Tributo"
    QString objetosYelvar;            // repYelvar's "OBJETOS" / Merrow "Tributos"
    QString relacionadosMovimentacao; // QuickRep5: "Processos Relacionados:"
    QString tribunalListagem, varaListagem; // QuickRep1's header
    QString varaExcel, identExcel, numCliExcel, ritoExcel; // QuickRep3's header
    bool valorAtualizadoNoFinal = false; // Marvik: the updated cause value in place of the final value
    // The value captions of the installation (AjustaLabels).
    QString valorProvavel, valorProvavelDois, valorArbitrado, valorFinal;
};
// With the value captions the data module set last (core::Labels).
LegendasRelProc LegendasDoRelProc(const QString& perfil, bool projetos);
// The value captions of the installation into the layouts' captions, under
// the loss captions of the model-1 start.
void AplicaLegendasValorRelProc(LegendasRelProc& l, const core::LegendasValor& v, const QString& perfil);
// Marvik's correction notice in the dossier's footer.
QString AvisoCorrecaoMarvik();

// The time-sheet, expense and financial totals of one folder's sections,
// reset after each footer prints them.
class TotaisFichasRelProc {
public:
    // A row of Rirod_FichaT: a task (TipoF 1) adds its quantity, every row
    // its value, a time sheet its minutes ("hh:mm").
    void somaFicha(int tipoF, double quantidade, Currency valor, const QString& tempo);
    struct Rodape {
        QString horas;          // TotalMinutosEmHoras
        QString valorHoras;     // total minus tasks
        QString qtdTarefas;     // one decimal
        QString valorTarefas;
        QString total;
    };
    // The footer's texts; the totals are reset.
    Rodape rodapeFichas();
    void somaDebite(Currency valor) { m_debites += valor; }
    QString rodapeDebites();
    void somaFinanceira(Currency valor) { m_financeiras += valor; }
    QString rodapeFinanceiras();
    void zera();

private:
    int m_minutos = 0;
    double m_qtdTarefas = 0;
    Currency m_valorTarefas, m_total, m_debites, m_financeiras;
};
// A value as the totals print it: FormataValorBanda width 6, 2 decimals.
QString ValorBandaRelProc(Currency valor);

// The widths of an index line's columns, in characters.
struct LargurasIndiceRelProc {
    int outraParte = 27, processo = 25, vara = 20, comarca = 15;
};

// The page index of the dossier ("Ìndice Remissivo").
class IndiceRemissivoRelProc {
public:
    using Larguras = LargurasIndiceRelProc;
    // QuickRep6's last folder line.
    static Larguras larguraUltimaPirk() { return {20, 19, 26, 17}; }

    void zera();
    // A folder's band prints on a page.
    void inicioPasta(const QString& pasta, const QString& outraParte, const QString& processo, const QString& vara,
                     const QString& comarca, int pagina);
    // The end of a page: the line of the folder being indexed is added when
    // the next page belongs to another folder or it was the last page.
    void fimPagina(int pagina, bool novaPastaAdiante, bool ultima, const Larguras& larguras = {});
    const QStringList& linhas() const { return m_linhas; }
    // One index line.
    static QString linha(const QString& outraParte, const QString& processo, const QString& vara, const QString& comarca,
                         int primeira, int ultima, const Larguras& larguras = {});

private:
    QString m_pasta, m_outraParte, m_processo, m_vara, m_comarca;
    int m_primeira = 0;
    bool m_aberta = false;
    QStringList m_linhas;
};

// repOstrem's party captions by the client's role.
struct PartesOstrem {
    QString cliente = QStringLiteral("Autor");
    QString outraParte = QString::fromUtf8("Réu");
    bool tipoRecurso = false;
};
PartesOstrem PartesPorPapelRelProc(const QString& papelCliente);
// The filing date repOstrem prints from the first three distribution dates.
QDate DataAjuizamentoRelProc(const QDate& d1, const QDate& d2, const QDate& d3);

// Whether a label run marks its physical folders printed: only a run with
// the folders' volume over the physical folders' registration dates (the
// unprinted ones), once the label screen answers that it printed them.
bool MarcaImpressasRelProc(const FiltroRelProc& f, bool etiquetasImpressas);

} // namespace lavrix::reports
