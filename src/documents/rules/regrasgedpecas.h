#pragma once
// The decisions of the template screens: which controls a state shows, the
// objects an item's sector admits, and the placeholders copied from the
// variables list.
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::documents {

// The state the template screen's controls follow.
struct EstadoTelaPecas {
    bool gerenciador = true;    // manager mode (else generator mode)
    bool podeEditar = false;    // passes the template editing code
    bool temAtual = false;      // a template is current
    bool editando = false;      // the current template is in edit
    bool inserindo = false;     // a new template is being inserted
    bool personalizando = false; // the personalised structure is shown
};

struct ControlesPecas {
    bool botoesPeca = false;       // "&Inserir", "&Editar", "&Apagar", the record buttons, the section and item buttons, "Lista de campos"
    bool botoesOrdem = false;      // "Subir", "Descer", "Adicionar/Editar DOC", the previews, "Clonar Outra Peça"
    bool botoesGeracao = false;    // "Gerar Peça Padrão", "Personalizar Peça", "Gerar Peça", "Voltar Peça Padrão"
    bool abaEstrutura = false;     // tab "Estrutura da Peça"
    bool abaPeca = false;          // tab "Peça"
    bool gravarCancelar = false;   // "&Gravar" and "&Cancelar" enabled
    bool documentoBase = false;    // "Documento Base" and "Clonar Outra Peça" enabled
    bool varios = false;           // the two "several" buttons enabled
    bool todos = false;            // the structure rows list every item
    bool geracaoPadrao = false;    // "Gerar Peça Padrão" and "Personalizar Peça" enabled
    bool geracaoPersonalizada = false; // "Gerar Peça" and "Voltar Peça Padrão" enabled
};
ControlesPecas ControlesTelaPecas(const EstadoTelaPecas& e);

// The group prefixes of a sector code: the code up to and including each
// "." ("A.B.C" gives "A.", "A.B.").
QStringList GruposDoSetor(const QString& setor);
// Whether an object of sector objSetor is offered for an item of sector
// setor (empty: every object).
bool ObjetoServeAoSetor(const QString& objSetor, const QString& setor);

// The clipboard text of the chosen variables, given in the order they were
// selected: the last selected first, each followed by two blanks.
QString TextoVariaveisCopiadas(const QStringList& variaveisNaOrdemSelecionada);

} // namespace lavrix::documents
