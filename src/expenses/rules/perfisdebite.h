#pragma once
// What each installation profile changes on the expense screen, as one table
// of profile → behaviour (the screen and its rules read it; no screen tests
// a profile itself).
#include <QString>

namespace lavrix::expenses {

enum class ModeloDescricaoDebite { Outros, Zorvic, Nenhum };

struct ComportamentoDebite {
    // New expenses and their fill-ins.
    bool advogadoDoUsuarioAoInserir = false; // Quillon: the user's lawyer and that lawyer's sector
    bool setorSempreDoAdvogado = false;      // Quillon: folder and account take the lawyer's sector
    bool semSetorDoAdvogado = false;         // Orvane: the lawyer's sector never fills the sector
    QString setorFixoNovo;                   // Orvane: "01.11"
    bool contaSemSetor = false;              // Orvane, Zorvic: choosing an account changes nothing
    ModeloDescricaoDebite modelo = ModeloDescricaoDebite::Outros; // Zorvic, Lumor (none)
    bool textoPastaZorvic = false;           // Zorvic: the folder's description text
    bool mantemDescricaoAoPreencherPasta = false; // Lumor
    QString modeloInserir;                   // Bexmor: the description "&Inserir" presets
    bool destacaClienteExterior = false;     // Lodrim: the record panel turns sky blue
    // Lodrim: the sector list holds every sector (group codes too) by code,
    // and offers only the non-group ones while it is open.
    bool setoresTodosPorCodigo = false;
    // The screen.
    bool legendasResponsavel = false;        // Merrow: "Responsável" captions
    bool imprimeDescricaoConta = false;      // Elbrin: the account's description on receipts
    bool listagemSimples = false;            // Velden: "Listagem simples" on, "Com Sub-Totais" off
    bool setorDesabilitado = false;          // Orvane
    bool setorSomenteComP5E5 = false;        // Quillon
    bool comNumeroProprio = false;           // Zeph
    bool renomeiaEmpreendimento = false;     // QuillonSP, QuillonBH: "Classificação"
    bool statusRestrito = false;             // Mervot: "P4" enables the status list
    bool advogadoProprioNoFiltro = false;    // Mervot: users of every status get their own lawyer preset
    bool periodoSeteDias = false;            // Pirk: the last seven days
    bool reabreDataRetroativa = false;       // Ulmo-SP, Ulmo-RIO (with BloqueioGeralDataRetroativa)
    bool apagarSarvek = false;               // Sarvek: its own delete access
    bool copiaValoresAoSair = false;         // Erlum, Pellor: each unit value copies into the other
    // The save.
    bool confirmaAlteracao = false;          // Erlum: an edit asks before it is saved
    bool trocaClienteAbrell = false;         // Abrell, Lumor: the client-change guard's access and spelling
    bool perguntaSolicitanteConta = false;   // Pellor: the account's requester is offered
};

// The behaviour of an installation profile (letter case ignored); the
// defaults for a profile without differences.
const ComportamentoDebite& ComportamentoDebiteDaInstalacao(const QString& instalacao);

// Pellor and the Ulmo profiles but Ulmo-BH: the client unit value follows
// the lawyer unit value as it is typed.
bool CopiaValorAdvAoDigitar(const QString& instalacao);

} // namespace lavrix::expenses
