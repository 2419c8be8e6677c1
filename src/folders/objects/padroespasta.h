#pragma once
// Defaults of a folder and of its objects that follow from its client, cost
// sector and process type, applied only where the field is still empty: the
// correction index of the folder and of a new object, and the responsible
// lawyer, partner and correspondent office of a new folder.
#include "platform/dataset/recordset.h"

namespace lavrix::folders {

// While the folder is being inserted or edited with a sector and a process
// type: an empty index (or one its picker does not show) takes the index
// configured for the pair, or becomes empty when none is. While the object
// (may be null) is being inserted or edited with an empty index: it takes the
// folder's index, or the configured one when the folder has none.
void AplicaMoedaPadrao(db::RecordSet& pasta, db::RecordSet* objeto, bool seletorIndiceVazio = false);

// While a new folder has a client and a sector: each empty field whose picker
// is shown takes the default of the client and sector (nothing when none).
struct SeletoresAdvogados {
    bool advogado = true;
    bool socio = true;
    bool escritorio = true;
};
void AplicaAdvogadosPadrao(db::RecordSet& pasta, const SeletoresAdvogados& visiveis = {});

} // namespace lavrix::folders
