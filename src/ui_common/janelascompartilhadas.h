#pragma once
// The shared windows the main data module opens for screens of many
// subsystems: the document store on a record, the time-sheet project
// timers and the bank deposit slip (each registered by its subsystem with
// the screen registry; until then the user is told the function is not
// available), a file or address with the default program, and the court's
// case consultation page.
#include "platform/money/currency.h"

#include <QString>

class QWidget;

namespace lavrix::ui_common {

// What the document store window TFrm_gedmain offers its openers besides
// its controls (buttons, check boxes and tabs found by caption).
class TelaGed {
public:
    virtual ~TelaGed() = default;
    // Consult only: hides the editing buttons and every tab but "Pesquisa" and "Dados".
    virtual void defineConsulta(bool consulta) = 0;
    // Link-copy mode towards the target owner (an empty target table
    // leaves the mode) with the receiving owner's sub-id (Id_ID_OR of the
    // links it makes).
    virtual void defineCopiaLink(const QString& tabelaDestino, const QString& codigoDestino, int idDonoDestino) = 0;
    // Starts the window on an owner: link id above 0 shows that link's
    // documents only; owner id above 0 narrows to that owner row.
    virtual void IniciaExt(const QString& tabela, const QString& codigo, int idLigacao, int idDono) = 0;
    // "Criar Doc.": a new document from a legal-document template.
    virtual void btNovodocClick() = 0;
};

// The document store window's search on one document (the shortcut files'
// opening): shows the detail panel, hides the insert buttons and searches
// for the identification; the caller then shows the window.
class TelaGedBusca {
public:
    virtual ~TelaGedBusca() = default;
    virtual void Busca(const QString& identificacao) = 0;
};

// The bank deposit slip form TForm_BoletaB.
class TelaBoletaBancaria {
public:
    virtual ~TelaBoletaBancaria() = default;
    virtual void inicia(const QString& texto1, const QString& texto2, const QString& texto3, const Currency& valor1,
                        const Currency& valor2, const Currency& valor3) = 0;
};

// The record-security editor TFrm_Seguranca ("Segurança") on one record:
// the table, its key column and value, the owner type (documents) and the
// record's description for the "Informações : " line.
class TelaSeguranca {
public:
    virtual ~TelaSeguranca() = default;
    virtual void IniciaSeguranca(const QString& tabela, const QString& campo, const QString& valor,
                                 const QString& tabelaOr, const QString& descricao) = 0;
};

// The one document store window on an owner; created on first use and kept.
// Locked: the editing commands are disabled and the tabs but the document
// list's hidden. False when the window is not available.
bool AbreGED(const QString& tabela, const QString& codigo, int idLigacao = 0, int idDono = 0, bool travado = false,
             bool consulta = false);
// AbreGED, then "Criar Doc.".
bool AbreGEDPeca(const QString& tabela, const QString& codigo, int idLigacao = 0, int idDono = 0, bool travado = false);
// The window in link-copy mode: the owner's documents, to be linked to the
// target owner too; its "&OK" reads "&Salvar".
bool CopiaLinkGED(const QString& tabela, const QString& codigo, int idLigacao, int idDono, const QString& tabelaDestino,
                  const QString& codigoDestino, int idDonoDestino);
// The kept document store window, when created.
QWidget* janelaGed();

// A timer window of a time-sheet project, named and captioned after it.
// When a window of that name exists nothing is created (with `avisa` the
// user is told). False only when the window could not be created.
bool AbreProjetoFT(const QString& projeto, bool minimiza = false, bool avisa = false);
// With `insere`: stores the logged user's new active project (the caller
// opens its window). Without: reopens the timers of the user's active
// projects, replacing the ones open; skipped while the window is absent.
void Insere_abreProjetoFT(const QString& projeto, const QString& pasta, const QString& unidade, const QString& conta,
                          const QString& setor, const QString& cliente, bool insere);

// The bank deposit slip for the texts and amounts, shown modally.
void ImprimeBoletaBancaria(const QString& texto1, const QString& texto2, const QString& texto3, const Currency& valor1,
                           const Currency& valor2, const Currency& valor3, QWidget* parent = nullptr);

// The record-security editor on a record, shown modally; the user is told
// when it is not available.
void AbreSeguranca(const QString& tabela, const QString& campo, const QString& valor, const QString& tabelaOr,
                   const QString& descricao, QWidget* parent = nullptr);

// Opens a file or address with its default program through the safe opener;
// a failure is told in a warning ("Arquivo não encontrado", ...).
void ExecutaArquivo(const QString& arquivo, bool oculto = false);

// The court's consultation address of a lawsuit, or why there is none.
struct ConsultaTribunal {
    QString endereco;
    QString recusa; // the message when refused
};
// MG, SP and RJ courts, first and second instance: the settings row's link
// template of the state and level with "%P" (the process number), "%C" (its
// first 4 characters) and "%N" (characters 5 to 12) percent-encoded.
ConsultaTribunal EnderecoConsultaTribunal(const QString& processo, const QString& uf, const QString& instancia, int nivel);
// Opens it in the system browser, or tells the refusal.
void AbreConsultaTribunal(const QString& processo, const QString& uf, const QString& instancia, int nivel);

} // namespace lavrix::ui_common
