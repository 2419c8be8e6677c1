#pragma once
// The records a case folder starts in other subsystems from one of its
// movements or from the folder as a whole: time sheets, expenses, deadlines,
// providences, the document store, a legal piece, the movement code's
// standard text and the digitisation of the movement's document. The values
// handed over are gathered once into DadosLancamento; the observation texts
// and the city of an expense are pure functions of those values and of the
// installation (ContextoLancamento), so each profile's text can be checked
// without a screen. The receiving screens belong to later subsystems: they
// are reached by name through the screen registry (ui_common/
// telaslancamentopasta.h) or through core services; while one is missing the
// user is told the function is not available.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "ui_common/telaslancamentopasta.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::folders {

// The values a launch hands over: the folder's, and the movement's when the
// launch is for a movement (mov > 0: a stored movement).
struct DadosLancamento {
    // folder
    QString pasta; // Codigo_Comp
    QString cliente;
    QString advogadoPasta;
    QString setor;
    QString prConta;
    QString contrato;
    int geraFt = 0; // 1 time, 2 quantity, 4 not billable
    QString uf;
    QString comarca;
    QString unidade;
    QString outraParte;
    QString descricao;
    QString obs;
    QString refCliente;
    QString numPrc1, numPrc2, numPrc3;
    QString tribunal, tribunalDescricao;
    QString varas, varaDescricao;
    QString tipoVara;              // the folder's division type
    bool tipoVaraNaAba = false;    // that field is shown on the folder tab
    QString sinistro, ramo, produto; // insurer data (sinistro, Config2, Config3)
    // the current instance (lawsuit per instance)
    QString instComarca, instTribunal, instNumVara, instTipoVara;
    // the principal folder when this one is attached (Rirod_ProcLink)
    QString pastaPrincipal, numPrc1Principal;
    bool apensada = false;
    // movement
    int mov = 0; // Ident
    QDate movData;
    QString movAdvogado;
    QString movDescricao;
    QString movDocumento;
    bool documentoCriado = false;
    QString mDistribuicao;
    QString codMov;
    QString codMovDescricao; // the code's description as the code list shows it
    QString origemMov;       // "publicacao" (integration) or "vigilo" (monitoring robot); empty otherwise

    // The folder's values from its record (current row), completed from the
    // database (division, current instance, principal folder).
    static DadosLancamento daPasta(const db::RecordSet& pasta);
    // The same with the movement's values from its record (current row);
    // mov stays 0 while that row is not stored.
    static DadosLancamento doMovimento(const db::RecordSet& pasta, const db::RecordSet& movimento);
    // The movement values read by number (for lists that only know it).
    void leMovimento(db::Database& db, int ident);
};

// The installation and session values the launches depend on.
struct ContextoLancamento {
    QString perfil;          // installation profile
    QString advogadoLogado;  // logged user's lawyer code
    QString setorLogado;     // that lawyer's cost sector
    QString usuario;         // logged user code
    QDate hoje;
    bool usaNovaDistribuicao = false;     // Rirod_Default_.usa_nova_distribuicao
    bool levarIdentCliParaDebite = false; // parameter LevarIdentCliParaDebite
    bool utilizaSetorCustoAdvogado = false;
    bool obrigaFT = false;
    bool obrigaDistrMovLanProv = false;
    bool bloqueiaMoviPublicadores = false;
    bool permiteVariosPrazos = false;
    // Read from the settings, the parameters and the session.
    static ContextoLancamento atual(db::Database& db);
};

// ---------------------------------------------------------------- texts

// Process number: NumPrc3, else NumPrc2, else NumPrc1, padded with blanks or
// cut to `tamanho`.
QString NumeroProcesso(const DadosLancamento& d, int tamanho = 30);
// "Outra Parte: …\rProc.: …".
QString TextoCurto(const DadosLancamento& d);
// The movement time sheet's full text (Pirk).
QString TextoFichaMovimento(const DadosLancamento& d);
// The folder time sheet's full text (Pirk).
QString TextoFichaPasta(const DadosLancamento& d);
// Bexmor's text; the task line carries the movement's description when
// `comDescricao`.
QString TextoBexmor(const DadosLancamento& d, bool comDescricao);
// Pellor's folder text.
QString TextoPellor(const DadosLancamento& d);
// "\rSinistro:… Ramo:… Produto:…" for a profile beginning with Ulmo and a
// folder with a claim number; empty otherwise.
QString IncluiDadosSeguradora(const DadosLancamento& d, const QString& perfil);
// The expense text in its eight steps, for the movement or the folder.
QString TextoDebite(const DadosLancamento& d, const ContextoLancamento& c, bool daPasta);

// The city of an expense: the state and Rirod_Capitais.Id handed over.
struct CidadeDebite {
    QString uf;
    int id = -1;
};
CidadeDebite CidadeDoDebite(db::Database& db, const DadosLancamento& d);

// ---------------------------------------------------------------- values

// What the time-sheet and expense screens' iniciaPasta receive.
using EntradaFicha = ui_common::EntradaFichaPasta;
using EntradaDebite = ui_common::EntradaDebitePasta;

// The lawyer's cost sector (Rirod_Advogado.Setor); empty when none.
QString SetorDoAdvogado(db::Database& db, const QString& advogado);

// "Nova FT" by profile (the Zeph check apart).
EntradaFicha FichaDoMovimento(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c);
// The time sheet after a new movement (prompt "FT"): ObrigaFT as single entry.
EntradaFicha FichaAposMovimento(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c);
// "Nova Ficha Tempo" by profile (Pirk takes the movement shown, if any).
EntradaFicha FichaDaPasta(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c);
// "Novo Debite" (and the prompt "Debite").
EntradaDebite DebiteDoMovimento(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c);
// "Novo Debite  " of the side panel.
EntradaDebite DebiteDaPasta(db::Database& db, const DadosLancamento& d, const ContextoLancamento& c);

// ---------------------------------------------------------------- launches
// Each stops silently when its precondition fails (a movement launch needs a
// folder code and a stored movement; a folder launch a folder code), and
// answers whether the receiving screen was started.

// The launch block: VerificaBloqueioLancamento for the contract, the folder
// and the process, in that order.
bool VerificaBloqueioPasta(const DadosLancamento& d);

bool LancaFichaMovimento(const DadosLancamento& d, QWidget* pai);   // "Nova FT"
bool LancaFichaPasta(const DadosLancamento& d, QWidget* pai);       // "Nova Ficha Tempo"
bool LancaDebiteMovimento(const DadosLancamento& d, QWidget* pai);  // "Novo Debite"
bool LancaDebitePasta(const DadosLancamento& d, QWidget* pai);      // "Novo Debite  "
// "Novo Prazo": for the movement when d.mov > 0, else for the folder.
bool LancaPrazo(const DadosLancamento& d, QWidget* pai, bool doMovimento);

// "Providência Mov.": PedeDistribuicao when ObrigaDistrMovLanProv wants the
// movement's instance first (after the warning; the panel puts the row in
// edit and focuses the instance field).
enum class ResultadoProvidencia { Parada, PedeDistribuicao, Aberta };
ResultadoProvidencia LancaProvidenciaMovimento(const DadosLancamento& d, QWidget* pai);
bool LancaProvidenciaPasta(const DadosLancamento& d, QWidget* pai); // "Providência"

// "GED Mov." / "GED da Pasta": `fechou` runs when the document window closes
// (the opener refreshes its caption then).
bool LancaGedMovimento(const DadosLancamento& d, QWidget* pai, std::function<void()> fechou = {});
bool LancaGedPasta(const DadosLancamento& d, QWidget* pai, std::function<void()> fechou = {});
// The caption of the opener after the document window closed.
QString LegendaGedMovimento(int mov);
QString LegendaGedPasta(const QString& pasta);
bool AssociaGeds(const DadosLancamento& d, QWidget* pai); // "Associar Ged's"
bool CriaPeca(const DadosLancamento& d, QWidget* pai);    // "Criar Peça"

// "Selecionar Texto Padrão": true with the texts to put into the movement
// (each empty when it is to stay unchanged).
struct TextoPadraoEscolhido {
    QString descricao;
    QString explicacao;
};
bool SelecionaTextoPadrao(const DadosLancamento& d, const ContextoLancamento& c, TextoPadraoEscolhido& escolhido);

// "Digitalização de documentos" (Gorsk and Dravik): Criado when the file was
// produced (the panel then stores documento_criado); FocaDocumento when the
// path was refused (the panel focuses the document field).
enum class ResultadoDigitalizacao { Parada, FocaDocumento, Criado, Falhou };
ResultadoDigitalizacao Digitaliza(const DadosLancamento& d, const ContextoLancamento& c, QWidget* pai);

// The grid's buttons: the movement's linked time sheet and expense. The
// movement tab (when given and enabled) is disabled while the time-sheet
// window it opened stays open.
bool AbreFichaDoMovimento(int ficha, QWidget* pai, QWidget* abaMovimentacao = nullptr);
bool AbreDebiteDoMovimento(int debite, QWidget* pai);

// The time-sheet and expense screens started with an entry: the open window
// is reused (and brought forward), otherwise one is created and its menu
// items stay disabled until it closes. nullptr when not available (the user
// was told).
ui_common::TelaFichaPasta* IniciaFicha(const EntradaFicha& e, QWidget* pai);
ui_common::TelaDebitePasta* IniciaDebite(const EntradaDebite& e, QWidget* pai);

} // namespace lavrix::folders
