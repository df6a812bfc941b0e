// Connects the reference JavaScript client to the fake real-time server on the port given as the
// first argument and reports what it sees, one JSON object a line, on stdout. The C++ side drives
// the server from these reports.
'use strict';
const Pusher = require('pusher-js');

const [port, channelName, eventName] = process.argv.slice(2);
const report = (step, extra = {}) => console.log(JSON.stringify({ step, ...extra }));

const pusher = new Pusher('0123456789abcdef0123', {
    cluster: 'ap2',
    wsHost: '127.0.0.1',
    wsPort: Number(port),
    forceTLS: false,
    enabledTransports: ['ws'],
    disableStats: true,
    activityTimeout: 300,
    pongTimeout: 5000,
});

// A refused connection (close codes 4000-4099) ends the run once the client has given up on it.
let refused = false;
pusher.connection.bind('state_change', (states) => {
    report('state', { state: states.current });
    if (refused && states.current === 'disconnected') process.exit(0);
});
pusher.connection.bind('connected', () => report('connected', { socket_id: pusher.connection.socket_id }));
pusher.connection.bind('error', (error) => {
    const data = (error && error.data) || (error && error.error && error.error.data) || {};
    const code = typeof data.code === 'number' ? data.code : null;
    refused = refused || (code !== null && code >= 4000 && code <= 4099);
    report('error', { code });
});

const channel = pusher.subscribe(channelName);
channel.bind('pusher:subscription_succeeded', () => report('subscribed'));
channel.bind(eventName, (data) => report('event', { data }));

// Never hang the test run.
setTimeout(() => { report('timeout'); process.exit(2); }, 30000);
