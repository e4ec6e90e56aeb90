#pragma once

// A connection's writing of its answer, from the worker's reply to the answer's last byte. Part of `Connection`, which
// includes it at its end.

namespace server::serving {

template <class Stream>
void Connection<Stream>::reply(HttpResponse answer, Spool::Body body, bool isLast,
                               const std::optional<std::string>& keptFor) {
    // Such an answer waits in memory only where it leaves room for the rest: one past it would be cut, without a
    // word, as its reader takes it. It is refused before its first byte.
    if (keptFor && !_shared.limits.keepsInMemory(*this, held(body.heldBytes()))) {
        answer = Backend::refusalOf(*keptFor, Refusal::answersFull(), platform::Clock().now());
        answer.headers.push_back({"Retry-After", std::string(RETRY_AFTER)});
        body = Spool::Body(std::move(answer.body));
    }
    _isBeingAnswered = false;
    if (isLast) _isKeptAlive = false;
    compose(std::move(answer), std::move(body));
    _shared.limits.endAnswer(*this);
    if constexpr (IS_TLS) {
        if (!std::exchange(_isAnswered, true)) {
            _shared.handshaking.answered(address(), FairShare::Clock::now());
            // The handshakes that its other players began before this answer now count them.
            _shared.handshakes.recount(address(), _shared.handshaking.callers(address(), FairShare::Clock::now()));
        }
    }
    if (_isEnding || !_shared.limits.hold(*this, held(SpooledAnswer::heldBytes(_response.body())))) return close();
    // It waits for its client from now, and what the client acknowledged before this answer counts no more.
    _waitsForClient = ConnectionLimits::Clock::now();
    _acknowledged = platform::bytesAcknowledged(socket().native_handle());
    _answerFrom = _acknowledged;
    _answerSocket = socket().native_handle();
    keepDeadline();
    // A crowd's block goes from the event loop's threads, as slowly as its reader takes it.
    if (_response.body().size() > FIRST_ANSWER_BYTES)
        return leaveFirstCalls([self = this->shared_from_this()] { self->send(); });
    send();
}

template <class Stream>
void Connection<Stream>::compose(HttpResponse answer, Spool::Body body) {
    _response = {};
    _response.result(answer.status);
    _response.version(_version);
    for (const HttpHeader& header : answer.headers) _response.insert(header.name, header.value);
    _response.body() = std::move(body);
    _response.keep_alive(_isKeptAlive);
    _response.prepare_payload();
    if (_isHead) _response.body() = {};  // the head alone, with the length that a GET would bring
}

template <class Stream>
void Connection<Stream>::refuseForNoRoom(const Refusal& why) {
    const std::string_view target = _parser->get().target();
    refuse(Backend::refusalOf(target.substr(target.starts_with('/') ? 1 : 0), why, platform::Clock().now()));
}

template <class Stream>
void Connection<Stream>::refuse(http::status status) {
    refuse(_shared.backend.refusalBeforeReading(static_cast<int>(status), MAX_HEAD_BYTES));
}

template <class Stream>
void Connection<Stream>::refuse(HttpResponse answer) {
    _isKeptAlive = false;
    Spool::Body body(std::move(answer.body));
    compose(std::move(answer), std::move(body));
    send();
}

template <class Stream>
void Connection<Stream>::send() {
    _serializer = std::make_unique<http::response_serializer<Response::body_type>>(_response);
    // A body on disk goes after its head, apart, a piece at a time (see `sendSome`).
    _bodySent = 0;
    if (_response.body().isOnDisk()) _serializer->split(true);
    sendSome();
}

template <class Stream>
std::size_t Connection<Stream>::answerHeld() {
    const Spool::Body& body = _response.body();
    if (!_serializer || !body.isOnDisk()) return SpooledAnswer::heldBytes(body);
    return body.heldBytes() + _serializer->writer_impl().heldBytes();
}

template <class Stream>
void Connection<Stream>::sendSome(bool hasWaited) {
    constexpr std::size_t LEAST_PIECE = 1 << 10;
    const bool isBody = _serializer->is_header_done();
    if (isBody && _response.body().isOnDisk()) {
        auto& writer = _serializer->writer_impl();
        const std::size_t room = platform::roomToSend(socket().native_handle(), Spool::Body::PIECE_BYTES);
        if (room == 0 && !hasWaited) {
            if (_bodySent == writer.handedOut()) writer.letGoOfPiece();
            if (!_shared.limits.hold(*this, held(answerHeld()))) return;
            socket().async_wait(tcp::socket::wait_write, [self = this->shared_from_this()](error_code error) {
                error || self->_isEnding ? self->close() : self->sendSome(true);
            });
            return;
        }
        writer.limitNext(std::max(room, LEAST_PIECE));
    }
    http::async_write_some(_stream, *_serializer,
                           [self = this->shared_from_this(), isBody](error_code error, std::size_t size) {
                               if (error) return self->close();
                               if (isBody) self->_bodySent += size;
                               if (!self->_serializer->is_done()) {
                                   if (self->_shared.limits.hold(*self, self->held(self->answerHeld()), size))
                                       self->sendSome();
                                   return;
                               }
                               self->_serializer.reset();
                               if (!self->_isKeptAlive) return self->end();
                               self->_response = {};
                               if (self->_shared.limits.hold(*self, self->held(0), size))
                                   self->stayOrLeaveFirstCalls([self] { self->readRequest(); });
                           });
}

template <class Stream>
void Connection<Stream>::end() {
    if constexpr (IS_TLS) _stream.shutdown();
    error_code ignored;
    socket().shutdown(tcp::socket::shutdown_send, ignored);
    socket().close(ignored);
    _deadline.cancel();
}

}  // namespace server::serving
